#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// Dims the level behind a tutorial, and can make the whole screen one button.
class TutorialBackgroundModule final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Image> blackOverlayImage;
        Ref<Ui::Button> wholeBackgroundButton;
        Ref<SceneObject> tapAnywhereText;
    };

    explicit TutorialBackgroundModule(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Blocks taps at once. With `zeroAlpha` it does so unseen.
    void Show(std::function<void()> onComplete, bool zeroAlpha);
    void Hide(bool isInstant);

    /// For one tap.
    void EnableTapAnywhereButton(std::function<void()> onTapAnywhere);
    void DisableTapAnywhereButton();

    void OnCreate() override;

private:
    void SetTapAnywhere(bool on) const;

    Wiring _parts;
    float _defaultAlphaAmount = 0;
};

/// Makes its own canvas, which the main camera paints behind highlighted tiles and buttons.
Ref<TutorialBackgroundModule> BuildTutorialBackground();

}
