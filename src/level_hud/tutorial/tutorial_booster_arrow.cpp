/*
 * Bobs an arrow between a target's screen point and a point a short swing away. Play stops the
 * previous motion and stores a repeat of itself in _playAgain, which does nothing once the target
 * is gone.
 */
#include "level_hud/tutorial/tutorial_booster_arrow.h"

#include "kit/pictures.h"
#include "level_hud/hud_canvas.h"

namespace Tumbletile
{

void TutorialBoosterArrow::Play(const Ref<SceneObject>& clickTarget, PointerDirection direction)
{
    constexpr float Swing = 50;
    Stop();
    _parts.pointerTransform->SetAsLastSibling();

    const Vector2 ahead = UnitVectorOf(direction);
    // The swing follows the canvas scale: at a world scale of 0.5 the 50 units become 25.
    const Vector2 swing = Vector2(ahead.x, -ahead.y) * Swing * _parts.pointerTransform->WorldScale().x;
    const Vector2 target = ScreenPointOf(clickTarget);

    // Its picture points down.
    Bob(target + swing, target, RotationOf(direction) + 180, SwingSeconds).SetUnscaled();
    _playAgain = [=, this] {
        if (clickTarget)
            Play(clickTarget, direction);
    };
}

Ref<TutorialBoosterArrow> BuildTutorialBoosterArrow(Ui::Node parent)
{
    const auto pivot = parent.Child("BoosterArrow").IgnoreLayout().Size(0).At(Ui::Anchor::Center);
    // The picture sits 190 above a pivot of no size, so turning the pivot carries the picture
    // around that point.
    const auto picture = Kit::Icon(pivot, "icons/arrow", 150).CenterAt(Ui::Anchor::Center, {0, 190}).Hidden();
    return pivot.Add<TutorialBoosterArrow>({.pointerTransform = pivot, .pointerImage = picture});
}

}
