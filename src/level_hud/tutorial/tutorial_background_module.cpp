/*
 * Fades a dark overlay in and out behind a tutorial and can turn it into a button for one tap.
 * Show and Hide drive the same canvas group, so each stops the other's running fade before
 * starting its own. The tap button is separate from the fade: Show leaves it alone, while Hide
 * switches it off.
 */
#include "level_hud/tutorial/tutorial_background_module.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "level_hud/hud_canvas.h"

namespace Tumbletile
{

namespace
{

constexpr float FadeSeconds = 0.2f;

}

void TutorialBackgroundModule::OnCreate()
{
    // Show overwrites the overlay's alpha, so the built value, 0.65, is kept here before the first
    // call.
    _defaultAlphaAmount = _parts.blackOverlayImage->Alpha();
    Hide(true);
}

void TutorialBackgroundModule::Show(std::function<void()> onComplete, bool zeroAlpha)
{
    const auto group = _parts.canvasGroup;
    // Without this, a Hide still fading would finish later and hide the group that has just been
    // shown.
    Tweens::Kill(group);
    SetHudCanvasHighlight(*Owner()->GetInParent<Ui::Canvas>(), true);
    _parts.blackOverlayImage->SetAlpha(zeroAlpha ? 0 : _defaultAlphaAmount);
    group->SetBlocksRaycasts(true);
    Tweens::Fade(group, 1, FadeSeconds).OnComplete([group, onComplete = std::move(onComplete)] {
        SetGroupShown(*group, true);
        if (onComplete)
            onComplete();
    });
}

void TutorialBackgroundModule::Hide(bool isInstant)
{
    const auto group = _parts.canvasGroup;
    // Done before the fade, so that a tap during its 0.2 seconds cannot trigger the old action.
    DisableTapAnywhereButton();
    Tweens::Kill(group);
    if (isInstant)
        SetGroupShown(*group, false);
    else
        Tweens::Fade(group, 0, FadeSeconds).OnComplete([group] { SetGroupShown(*group, false); });
}

void TutorialBackgroundModule::EnableTapAnywhereButton(std::function<void()> onTapAnywhere)
{
    // An empty action leaves the button as it was, since a tap on it would have nothing to call.
    if (!onTapAnywhere)
        return;
    SetTapAnywhere(true);
    _parts.wholeBackgroundButton->OnClick.Add(this, [this, onTapAnywhere = std::move(onTapAnywhere)] {
        DisableTapAnywhereButton();
        onTapAnywhere();
    });
}

void TutorialBackgroundModule::DisableTapAnywhereButton()
{
    SetTapAnywhere(false);
}

void TutorialBackgroundModule::SetTapAnywhere(bool on) const
{
    _parts.tapAnywhereText->SetActive(on);
    // Clearing on the way in as well means that enabling twice keeps just the latest action, and
    // one tap does not run both.
    _parts.wholeBackgroundButton->OnClick.Clear();
    _parts.wholeBackgroundButton->Owner()->SetActive(on);
}

Ref<TutorialBackgroundModule> BuildTutorialBackground()
{
    // At the order of the highlighted HUD but nearer, so that only what is being taught stands out and takes taps.
    const auto root = Kit::Canvas("TutorialDimCanvas", Kit::Layer::Hud);
    const Ref<Ui::Canvas> canvas = root;
    canvas->SetPlaneDistance(canvas->PlaneDistance() - 1);

    const auto dim = root.Block(Kit::Palette::Dim.WithAlpha(0.65f)).Named("TutorialDim");
    const auto hint = Kit::Label(root, Localized("tutorial_tap_anywhere", "Tap anywhere to continue"), {.size = 60});
    return root.Add<TutorialBackgroundModule>({
        .canvasGroup = root,
        .blackOverlayImage = dim,
        .wholeBackgroundButton = root.Button("TapAnywhere"),
        .tapAnywhereText = hint.Size(960, 100).At({0.5f, 0.36f}),
    });
}

}
