/*
 * Runs the background's own fade beside the container's animation, which the base class plays.
 * Showing and hiding first finish a transition under way, then start the background, then call the
 * base. With Fade or None the background is switched on or off at once, while the other animations
 * tween its alpha and deactivate it when the closing fade completes.
 */
#include "ui_toolkit/panels/panel_with_background.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Tumbletile
{

void PanelWithBackground::OnCreate()
{
    BasePanel::OnCreate();
    if (!_background)
        return;

    // Read before the alpha is changed below, or the fully transparent colour would become the one
    // that openings fade to.
    _defaultBackgroundColor = _background->GetColor();
    const Color color = DefaultBackgroundColor();
    if (_settings.openAnimation != AnimationType::Fade)
        _background->SetColor(_settings.startDisabled ? color.WithAlpha(0) : color);
    else if (_settings.startDisabled)
        _canvasGroup->SetAlpha(0);
    _background->Owner()->SetActive(!_settings.startDisabled);
}

// The background goes first in both: without an animation the callback runs inside the base call, and may well close
// the panel or open it again.

void PanelWithBackground::ShowPanel(float duration, bool showBackground, Callback callback)
{
    FinishTransition();
    if (_background)
        ShowBackground(duration, showBackground);
    BasePanel::ShowPanel(duration, false, std::move(callback));
}

void PanelWithBackground::HidePanel(Callback callback, float duration)
{
    FinishTransition();
    if (_background)
        HideBackground(duration);
    BasePanel::HidePanel(std::move(callback), duration);
}

void PanelWithBackground::ShowBackground(float duration, bool showBackground)
{
    // Completes an earlier fade first, so that a closing's pending switch-off can't hit a
    // background that has just been shown again.
    _backgroundFade.Complete();
    const AnimationType animation = _settings.openAnimation;
    if (animation == AnimationType::Fade || animation == AnimationType::None)
    {
        _background->SetColor(DefaultBackgroundColor());
        // With showBackground false, None still activates the background, Fade deactivates it, and
        // the other animations leave it untouched.
        _background->Owner()->SetActive(showBackground || animation == AnimationType::None);
    }
    else if (showBackground)
    {
        FadeBackground(DefaultBackgroundColor().a, duration);
        _background->Owner()->SetActive(true);
    }
}

void PanelWithBackground::HideBackground(float duration)
{
    _backgroundFade.Complete();
    const AnimationType animation = _settings.closeAnimation;
    // Leaves the image transparent, so that a later opening that tweens the alpha starts from 0.
    if (animation == AnimationType::None)
        _background->SetColor(DefaultBackgroundColor().WithAlpha(0));

    if (animation == AnimationType::Fade || animation == AnimationType::None)
        _background->Owner()->SetActive(false);
    else
        FadeBackground(0, duration).OnComplete([background = _background] { background->Owner()->SetActive(false); });
}

Tween PanelWithBackground::FadeBackground(float alpha, float duration)
{
    _backgroundFade = Tweens::Fade(Ref<Ui::Graphic>(_background), alpha, MoveDuration(duration));
    return _backgroundFade.SetUnscaled(_settings.unscaledTime);
}

}
