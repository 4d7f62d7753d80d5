#pragma once

#include "engine/scene/component.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

class LocalizedRichText;

namespace Ui
{
class Button;
class CanvasGroup;
class Label;
class RectTransform;
}

/// The home screen's top bar: coins, lives with their countdown, and the settings button.
class TopHudPanel final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> horizontalLayoutGroup;
        Ref<SceneObject> livesParentObject;
        Ref<Ui::Button> settingsButton;
        Ref<Ui::Button> moreLivesButton;
        Ref<Ui::Button> moreCoinsButton;
        Ref<SceneObject> unlimitedLivesIcon;
        Ref<SceneObject> livesIcon;
        Ref<Ui::Label> coinsAmountText;
        Ref<Ui::Label> livesAmountText;
        Ref<Ui::Label> livesTimerText;
        Ref<Ui::CanvasGroup> moreLivesDescriptionCanvas;
        Ref<LocalizedRichText> moreLivesDescriptionText;
    };

    explicit TopHudPanel(Wiring wiring) : _ui(std::move(wiring)) {}

    void Initialize();

    /// Reads the coins as well as the lives.
    void UpdateLives();
    void SetupView();

    void OnCoinsChanged(int value);
    void OnLivesChanged(int) { SwitchBetweenUnlimitedAndLives(); }
    void OnChangeUnlimitedLivesState() { SwitchBetweenUnlimitedAndLives(); }
    void OnLivesTimerChange(TimeSpan remaining);
    void OnUnlimitedLivesTimerChange(TimeSpan remaining);

    void OnClickMoreCoins();

    /// Offers lives, or else says why none can be had.
    void OnClickMoreLivesPopup();
    void OpenSettingsPanel();

    void OnCreate() override;
    void OnDisable() override { LeaveCountdowns(); }

private:
    void SwitchBetweenUnlimitedAndLives();
    void LeaveCountdowns();
    void ShowDescription(std::string key);

    Wiring _ui;
};

}
