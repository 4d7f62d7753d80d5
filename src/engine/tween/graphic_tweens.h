#pragma once

#include "engine/tween/properties.h"
#include "engine/tween/tweens.h"

namespace Tumbletile::Tweens
{

/// The tweens of a rectangle have its scene object as their target, like those of its position and scale.
Tween AnchoredMove(Ref<Ui::RectTransform> target, Vector2 end, float duration);
Tween AnchoredMoveX(Ref<Ui::RectTransform> target, float end, float duration);
Tween AnchoredMoveY(Ref<Ui::RectTransform> target, float end, float duration);
Tween AnchoredJump(Ref<Ui::RectTransform> target, Vector2 end, float power, int jumps, float duration);
Tween SizeDelta(Ref<Ui::RectTransform> target, Vector2 end, float duration);

/// Changes the alpha alone.
Tween Fade(Ref<Ui::CanvasGroup> target, float end, float duration);
Tween Fade(Ref<Ui::Graphic> target, float end, float duration);
Tween Fade(Ref<SpriteRenderer> target, float end, float duration);

/// Changes the whole colour.
Tween Tint(Ref<Ui::Graphic> target, Color end, float duration);

Tween FillAmount(Ref<Ui::Image> target, float end, float duration);

}
