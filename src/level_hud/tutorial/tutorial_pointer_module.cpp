/*
 * Points at a target by bobbing a hand or an arrow beside it. Play converts distances from world
 * units to pixels with the main camera, keeps the pointer within the sides of the screen and
 * leaves the movement to BobbingPointer. The raycast padding lasts for one showing: Stop and
 * OnCompleteStep both take it away.
 */
#include "level_hud/tutorial/tutorial_pointer_module.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "kit/pictures.h"
#include "level_hud/hud_canvas.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr float Swing = 0.3f;

float DistanceOf(PointerOffset offset)
{
    // Relies on the enum's order: NONE is 0, SMALL 0.25 and BIG 0.5.
    return 0.25f * static_cast<float>(offset);
}

/// In world units, of which a tall screen has more to a pixel.
float PointerWidth()
{
    constexpr float TallScreen = 1.87f;
    const float aspect = Screen::Aspect();
    // Takes the longer side over the shorter, whichever way the screen is turned: 1080 by 1920
    // gives 1.78 and the wider value, 1080 by 2400 gives 2.22 and the narrower.
    return std::max(aspect, 1 / aspect) < TallScreen ? 0.36f : 0.27f;
}

float ClampPositionInScreen(float screenX, float pixelsPerUnit)
{
    const float margin = PointerWidth() * pixelsPerUnit;
    // The left margin is applied last and wins if the screen is too narrow for both.
    return std::max(margin, std::min(screenX, Screen::Size().x - margin));
}

}

void TutorialPointerModule::Play(const Ref<SceneObject>& clickTarget, PointerDirection direction, PointerOffset offset,
                                 float speed, Ui::Insets rayCastPadding)
{
    Stop();
    const float pixelsPerUnit = Camera::Main()->PixelsPerUnit();
    const Vector2 ahead = UnitVectorOf(direction) * pixelsPerUnit;
    // The resting point lies short of the target, against the pointing direction.
    Vector2 target = ScreenPointOf(clickTarget) - ahead * DistanceOf(offset);
    target.x = ClampPositionInScreen(target.x, pixelsPerUnit);

    _parts.pointerImage->SetRaycastPadding(rayCastPadding);
    // A speed of 2 halves the swing's time; a speed of 0 passes a time of 0 instead of dividing by
    // it.
    Bob(target + ahead * Swing, target, RotationOf(direction), speed == 0 ? 0 : SwingSeconds / speed);
    // Keeps the arguments rather than the computed point, so a replay measures the target and the
    // screen afresh, and does nothing once the target is gone.
    _playAgain = [=, this] {
        if (clickTarget)
            Play(clickTarget, direction, offset, speed, rayCastPadding);
    };
}

void TutorialPointerModule::Stop()
{
    BobbingPointer::Stop();
    _parts.pointerImage->SetRaycastPadding({});
}

void TutorialPointerModule::OnCompleteStep()
{
    BobbingPointer::OnCompleteStep();
    _parts.pointerImage->SetRaycastPadding({});
}

Ref<TutorialPointerModule> BuildTutorialHand(Ui::Node canvas)
{
    // The button reaches over the target, so that a tap on that counts even where the dim lies between.
    const auto pivot = canvas.Child("HandPointer").Size(0).At(Ui::Anchor::Center);
    const auto button = pivot.Block(Color::White().WithAlpha(0)).Named("TutorialHand").With<Ui::Button>();
    button.Size(230, 420).At(Ui::Anchor::Center, {0, -70});
    Kit::Icon(button, "icons/hand", 200).At(Ui::Anchor::Top, {16, -196});
    const auto hand = pivot.Add<TutorialPointerModule>({.pointerTransform = pivot, .pointerImage = button});
    button.Get<Ui::Button>()->OnClick.Add(hand, &BobbingPointer::OnPointerClick);
    return hand;
}

Ref<TutorialPointerModule> BuildTutorialArrow(Ui::Node canvas)
{
    const auto pivot = canvas.Child("ArrowPointer").Size(0).At(Ui::Anchor::Center);
    const auto arrow = Kit::Icon(pivot, "icons/arrow", 140).At(Ui::Anchor::Center, {0, -160}).Rotate(180);
    return pivot.Add<TutorialPointerModule>({.pointerTransform = pivot, .pointerImage = arrow});
}

}
