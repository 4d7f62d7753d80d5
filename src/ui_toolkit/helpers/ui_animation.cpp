/*
 * Starts tweens that slide a panel between its rest position 0 and a point one panel size away on
 * a single axis, and computes positions outside a container. Both axes go through `Slide`, which
 * first kills the tweens on the panel's object, so a new call takes over from a slide still under
 * way.
 */
#include "ui_toolkit/helpers/ui_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"

namespace Tumbletile::UiAnimation
{

namespace
{

constexpr float Seconds = 0.5f;

/// `start` is where an appearing panel comes from, and `end` where a hiding one goes.
void Slide(decltype(Tweens::AnchoredMoveX) move, Ui::RectTransform& panel, bool appear, float start, float end,
           std::function<void()> onComplete)
{
    Tweens::Kill(panel.Owner());
    const Tween tween = move(panel, appear ? 0 : end, Seconds).From(appear ? start : 0.0f);
    tween.SetEase(appear ? Ease::OutCubic : Ease::OutQuart).SetUnscaled();
    if (onComplete)
        tween.OnComplete(std::move(onComplete));
}

}

void AnimateVerticalPanel(Ui::RectTransform& panel, bool appear, std::function<void()> onComplete)
{
    Slide(Tweens::AnchoredMoveY, panel, appear, -panel.Height(), -panel.Height(), std::move(onComplete));
}

void AnimateHorizontalPanel(Ui::RectTransform& panel, bool appear, int side, std::function<void()> onComplete)
{
    const float start = side < 0 ? -panel.Width() : panel.Width();
    Slide(Tweens::AnchoredMoveX, panel, appear, start, -start, std::move(onComplete));
}

void AnimateHorizontalPanel(Ui::RectTransform& panel, bool appear, std::function<void()> onComplete)
{
    // Either way the far end is `-Width()`: side -1 makes that the start, while side 1 makes the
    // start `+Width()` and so the end `-Width()`.
    AnimateHorizontalPanel(panel, appear, appear ? -1 : 1, std::move(onComplete));
}

// Puts the panel's top edge on the container's bottom edge, given an anchor at the same relative
// height as the pivot. Container 1000, panel 200, pivot 0.5: -(500 + 100) = -600.
float GetPanelHiddenBottomPositionY(const Ui::RectTransform& container, const Ui::RectTransform& panel)
{
    return -(container.Height() * panel.Pivot().y + panel.Height() * (1 - panel.Pivot().y));
}

float GetPanelHiddenTopPositionY(const Ui::RectTransform& container, const Ui::RectTransform& panel)
{
    return container.Height() * (1 - panel.Pivot().y) + panel.Height() * panel.Pivot().y;
}

}
