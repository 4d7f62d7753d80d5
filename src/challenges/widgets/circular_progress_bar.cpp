/*
 * Draws a ring of progress whose rounded handle follows the end of the fill. Each override lets
 * the base bar do its part and then applies the same change to the handle, so the two stay
 * together.
 */
#include "challenges/widgets/circular_progress_bar.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Tumbletile
{

void CircularProgressBar::FillAmount(float fillAmount)
{
    ProgressBar::FillAmount(fillAmount);
    // The handle uses the remapped and clamped amount. If that is 0.25, the angle is -90, a
    // quarter turn clockwise.
    _ui.fillHandler->SetLocalEulerAngles({0, 0, HandleAngle(fillAmount)});
}

Sequence CircularProgressBar::FillAmountAnimationSequence(float fillAmount, float fillDuration)
{
    // Joined and not appended, so the handle turns while the ring fills, over the same time.
    return ProgressBar::FillAmountAnimationSequence(fillAmount, fillDuration)
        .Join(Tweens::LocalRotate(_ui.fillHandler, HandleAngle(fillAmount), fillDuration));
}

void CircularProgressBar::SetProgressBarColor(Color color)
{
    ProgressBar::SetProgressBarColor(color);
    _ui.handlerEdgeImage->SetColor(color);
}

Ref<CircularProgressBar> BuildCircularProgressBar(Ui::Node parent, float size, Color color)
{
    const auto root = parent.Icon(Sprite::Load("challenges/ring_track"), size).Named("Ring");
    const auto fill = root.Icon(Sprite::Load("challenges/ring")).Fill();
    fill.Get<Ui::Image>()->SetFillMethod(Ui::FillMethod::Radial);

    // A size of 170 gives a handle 20.4 wide with corners of 10.2, which makes it a circle, set
    // 6.8 below the top.
    const float thickness = size * 0.12f;
    const auto handle = root.Child("Handle");
    const auto edge =
        handle.Image(Kit::Frames::Rounded(thickness / 2)).Size(thickness).At(Ui::Anchor::Top, {0, -size * 0.04f});
    const auto bar = root.Add<CircularProgressBar>(
        {.bar = {.fillImage = fill}, .handlerEdgeImage = edge.NoTaps(), .fillHandler = handle});
    // Goes through the override, so the fill and the handle's edge get the same colour.
    bar->SetProgressBarColor(color);
    return bar;
}

}
