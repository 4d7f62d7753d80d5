/*
 * Swings a picture between two points and passes taps on it to a callback. After a resize it waits
 * for the layout and then runs `_playAgain`, if one is set, to aim at the target anew; stopping
 * clears that function, so a stopped pointer doesn't reappear.
 */
#include "level_hud/tutorial/bobbing_pointer.h"

#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

void BobbingPointer::OnCreate()
{
    Stop();
    Screen::OnResized().Add(this, [this] {
        if (_playAgain)
            StartRoutine(FollowTargetAfterResize());
    });
}

Task<> BobbingPointer::FollowTargetAfterResize()
{
    // The pile and the HUD take a frame to find their new places.
    co_await EndOfFrame();
    co_await NextFrame();
    // Looked up only after the wait, since the pointer may have been stopped meanwhile. The copy
    // lets the function replace `_playAgain` while it runs.
    if (const auto play = _playAgain)
        play();
}

void BobbingPointer::OnCompleteStep()
{
    _callbackOnClick = {};
    _playAgain = {};
}

void BobbingPointer::Stop()
{
    _parts.pointerImage->Owner()->SetActive(false);
    _currentAnimation.Kill();
    _playAgain = {};
}

void BobbingPointer::OnPointerClick() const
{
    // A copy, since the callback usually sets the next one.
    if (const auto callback = _callbackOnClick)
        callback();
}

Tween BobbingPointer::Bob(Vector2 from, Vector2 to, float degrees, float seconds)
{
    _parts.pointerImage->Owner()->SetActive(true);
    // With 0 seconds the pointer is put straight at its end point and no swing is started.
    _parts.pointerTransform->SetPosition(seconds > 0 ? from : to);
    _parts.pointerTransform->SetLocalEulerAngles({0, 0, degrees});
    if (seconds > 0)
        _currentAnimation = Tweens::Move(_parts.pointerTransform, to, seconds)
                                .SetEase(Ease::InOutCubic)
                                .SetLoops(Endless, LoopType::Yoyo);
    return _currentAnimation;
}

}
