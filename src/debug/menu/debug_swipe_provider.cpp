/*
 * Times and measures the first touch from its start to its end, then raises an event shared by all
 * providers.
 */
#include "debug/menu/debug_swipe_provider.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Tumbletile
{
namespace
{

// The longer axis wins and a tie counts as vertical: (150, -180) gives Down.
SwipeDirection DirectionOf(Vector2 movement)
{
    if (std::abs(movement.x) > std::abs(movement.y))
        return movement.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return movement.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}

Event<SwipeDirection>& DebugSwipeProvider::OnSwipe()
{
    static Event<SwipeDirection> swiped;
    return swiped;
}

void DebugSwipeProvider::OnUpdate()
{
    if (Input::TouchCount() == 0)
        return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began)
    {
        _startPos = touch.position;
        _startTime = Time::Now();
    }
    else if (touch.phase == TouchPhase::Ended)
    {
        const Vector2 movement = touch.position - _startPos;
        // A movement of (150, -180) is about 234 pixels long, so it counts if it took less than
        // 0.5 seconds.
        if (std::hypot(movement.x, movement.y) > MinSwipeDist && Time::Now() - _startTime < MaxTime)
            OnSwipe().Invoke(DirectionOf(movement));
    }
}

}
