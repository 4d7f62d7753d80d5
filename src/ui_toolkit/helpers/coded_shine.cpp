/*
 * Sweeps a shine sideways by tweening its anchored x, and starts each later sweep from the
 * completion callback of the one before. `BuildButtonShine` makes the clipped lane and the band
 * inside it, and adds the component to the lane, whose width sets how far the band travels.
 */
#include "ui_toolkit/helpers/coded_shine.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/rect_transform.h"
#include "kit/kit.h"

namespace Tumbletile
{

void CodedShine::StartShine()
{
    // Without this, a second start would leave two chains of sweeps moving the same band.
    _forwardTween.Kill();
    // For a band anchored at the centre of a lane 200 wide, the middle of the band travels between
    // -150 and 150, past the edges at -100 and 100.
    const float reach = 0.75f * Transform().Width();
    const float startX = _wiring.shineDirection == ShineDirection::LeftToRight ? -reach : reach;
    DoShineTween(startX, -startX, 0);
}

void CodedShine::DoShineTween(float startX, float endX, float delay)
{
    // Set before the tween, so the band waits out the delay at its start and not where the last
    // sweep ended.
    _wiring.shineRectTransform->SetAnchoredPosition({startX, 0});
    _forwardTween = Tweens::AnchoredMoveX(_wiring.shineRectTransform, endX, _wiring.duration)
                        .SetOwner(this)
                        .SetDelay(delay)
                        .SetEase(Ease::Linear)
                        .SetLoops(_wiring.shineLoops)
                        .OnComplete([this, startX, endX] { DoShineTween(startX, endX, _wiring.repeatDelay); });
}

Ref<CodedShine> BuildButtonShine(Ui::Node face, float height, float repeatDelay)
{
    // Within the straight part of the face, the clip's upright edges stay inside the frame.
    const float corner = Kit::Frames::GlossyRadius(height);
    const float foot = Kit::Frames::GlossyFoot(height);
    const auto lane =
        face.Child("Shine").IgnoreLayout().Fill({.left = corner, .right = corner, .top = 4, .bottom = foot + 2});
    lane.Clipped().NoTaps();
    // The 6 is the lane's top inset of 4 plus the 2 left above the foot. A height of 100 with a
    // foot of 10 gives a band 84 high.
    const float bandHeight = height - foot - 6;
    const auto band = lane.Icon(Sprite::Load("effects/shine"))
                          .Size(bandHeight * 0.9f, bandHeight)
                          .At(Ui::Anchor::Center)
                          .Tint(Color::White().WithAlpha(0.6f));
    return lane.Add<CodedShine>({.shineRectTransform = band, .repeatDelay = repeatDelay});
}

}
