/*
 * Starts tweens on interface components and sprites. Each function joins a property, which knows
 * how to read and write the target, with a motion, which says where the value goes and for how
 * long, and hands both to `ValueTimeline::Start`. Only the jump supplies a route of its own; the
 * others pass just an end and a duration.
 */
#include "engine/tween/graphic_tweens.h"

#include "engine/tween/properties.h"
#include "engine/tween/routes.h"
#include "engine/tween/value_timeline.h"

namespace Tumbletile::Tweens
{

Tween AnchoredMove(Ref<Ui::RectTransform> target, Vector2 end, float duration)
{
    return ValueTimeline::Start(Properties::AnchoredPosition(target), {.end = end, .duration = duration});
}

Tween AnchoredMoveX(Ref<Ui::RectTransform> target, float end, float duration)
{
    // Writing x reads the current y first, so a tween of the other axis can run at the same time
    // without being undone.
    return ValueTimeline::Start(Properties::AnchoredPosition(target).Channel(&TweenValue::x),
                                {.end = end, .duration = duration});
}

Tween AnchoredMoveY(Ref<Ui::RectTransform> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::AnchoredPosition(target).Channel(&TweenValue::y),
                                {.end = end, .duration = duration});
}

Tween AnchoredJump(Ref<Ui::RectTransform> target, Vector2 end, float power, int jumps, float duration)
{
    // With a power of 50 and two jumps, the rectangle is 50 above the straight way at a quarter
    // and at three quarters of the progress.
    return ValueTimeline::Start(Properties::AnchoredPosition(target), Routes::Jumping(end, power, jumps, duration));
}

Tween SizeDelta(Ref<Ui::RectTransform> target, Vector2 end, float duration)
{
    return ValueTimeline::Start(Properties::SizeDelta(target), {.end = end, .duration = duration});
}

Tween Fade(Ref<Ui::CanvasGroup> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::Alpha(target), {.end = end, .duration = duration});
}

Tween Fade(Ref<Ui::Graphic> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::Alpha(target), {.end = end, .duration = duration});
}

Tween Fade(Ref<SpriteRenderer> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::Alpha(target), {.end = end, .duration = duration});
}

Tween Tint(Ref<Ui::Graphic> target, Color end, float duration)
{
    return ValueTimeline::Start(Properties::Tint(target), {.end = end, .duration = duration});
}

Tween FillAmount(Ref<Ui::Image> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::FillAmount(target), {.end = end, .duration = duration});
}

}
