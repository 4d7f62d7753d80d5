#include "ui_toolkit/helpers/coded_shine.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

void CodedShine::StartShine()
{
    _forwardTween.Kill();
    const float reach = 0.75f * Transform().Width();
    const float startX = _wiring.shineDirection == ShineDirection::LeftToRight ? -reach : reach;
    DoShineTween(startX, -startX, 0);
}

void CodedShine::DoShineTween(float startX, float endX, float delay)
{
    _wiring.shineRectTransform->SetAnchoredPosition({startX, 0});
    _forwardTween = Tweens::AnchoredMoveX(_wiring.shineRectTransform, endX, _wiring.duration)
                        .SetOwner(this)
                        .SetDelay(delay)
                        .SetEase(Ease::Linear)
                        .SetLoops(_wiring.shineLoops)
                        .OnComplete([this, startX, endX] { DoShineTween(startX, endX, _wiring.repeatDelay); });
}

}
