/*
 * Holds the colour state that graphics share and fades the tint over unscaled time. `_targetTint`
 * is where the tint is heading and `_tint` is what shows now; the two differ only during a fade.
 */
#include "engine/ui/graphic.h"

#include "engine/render/visible_change.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"

namespace Tumbletile::Ui
{

void Graphic::SetColor(Color color)
{
    ChangeVisible(_color, color);
}

void Graphic::SetGrey(bool grey)
{
    ChangeVisible(_grey, grey);
}

void Graphic::CrossFadeTint(Color tint, float unscaledSeconds)
{
    // A fade still running would go on writing `_tint` against the new one.
    _tintFade.Stop();
    _targetTint = tint;
    if (unscaledSeconds > 0 && IsActiveAndEnabled() && tint != _tint)
        _tintFade = StartRoutine(FadeTint(unscaledSeconds));
    else
        ChangeVisible(_tint, tint);
}

Task<> Graphic::FadeTint(float seconds)
{
    // Starts from the tint on show, so a fade that replaces another does not jump.
    const Color from = _tint;
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta())
    {
        ChangeVisible(_tint, Lerp(from, _targetTint, elapsed / seconds));
        co_await NextFrame();
    }
    ChangeVisible(_tint, _targetTint);
}

void Graphic::OnEnable()
{
    LayoutPart::OnEnable();
    World::MarkChanged();
}

void Graphic::OnDisable()
{
    LayoutPart::OnDisable();
    // Ends a running fade at its target, so that the graphic does not come back half tinted.
    CrossFadeTint(_targetTint, 0);
    World::MarkChanged();
}

void Graphic::CopyGraphicTo(Graphic& copy) const
{
    copy._color = _color;
    // The copy runs no fade of its own, so it takes the final tint.
    copy._tint = _targetTint;
    copy._targetTint = _targetTint;
    copy._grey = _grey;
    copy._raycastTarget = false;
    copy.SetEnabled(Enabled());
}

}
