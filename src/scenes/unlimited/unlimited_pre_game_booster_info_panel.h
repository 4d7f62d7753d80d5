/*
 * Declares the information card, which one instance reuses for different boosters: each `Show`
 * replaces the texts, the icon and the timer. It keeps two positions for the card and the
 * background's full alpha, between which it slides and fades.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "runtime/date_time.h"

#include <string>

namespace Tumbletile
{

class BaseTimerController;
class LocalizedRichText;

namespace Ui
{
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
}

/// A card that drops in from the top of the results screen, and explains an unlimited booster.
class UnlimitedPreGameBoosterInfoPanel final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> background;
        Ref<Ui::RectTransform> panel;
        Ref<LocalizedRichText> title;
        Ref<LocalizedRichText> description;
        Ref<Ui::Image> preGameBoosterIcon;
        Ref<Ui::Label> timerText;
        Ref<Ui::Button> closeButton;
    };

    explicit UnlimitedPreGameBoosterInfoPanel(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Once, before the first `Show`.
    void Initialize(Ref<Ui::Canvas> parentCanvas);

    // `timer` must not be null, since its remaining time is read at once.
    void Show(std::string titleKey, std::string titleFallback, std::string descriptionKey,
              std::string descriptionFallback, Sprite icon, Ref<BaseTimerController> timer);
    void CloseInfoPanel();
    void UpdateRemainingTIme(TimeSpan timeRemaining);

private:
    void LeaveTimer();
    void SetShown(bool shown);
    // Returns the running sequence, so that `CloseInfoPanel` can hide the card on completion.
    Sequence Slide(float backgroundAlpha, Vector2 position);

    Wiring _ui;
    float _backgroundAlpha = 0;
    // The resting place, already lowered by the notch.
    Vector2 _anchoredPosition;
    Vector2 _anchoredOffscreenPosition;
    // Null until the first `Show`, and still held after closing, though no longer listened to.
    Ref<BaseTimerController> _timer;
};

}
