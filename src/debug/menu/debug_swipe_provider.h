#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "runtime/event.h"

namespace Tumbletile
{

enum class SwipeDirection
{
    Up,
    Down,
    Right,
    Left,
};

/// Reports quick, long strokes of one finger while the debug menu is open.
class DebugSwipeProvider final : public Component
{
public:
    /// In seconds and in screen pixels.
    static constexpr float MaxTime = 0.5f;
    static constexpr float MinSwipeDist = 200;

    static Event<SwipeDirection>& OnSwipe();

    void OnUpdate() override;

private:
    Vector2 _startPos;
    double _startTime = 0;
};

}
