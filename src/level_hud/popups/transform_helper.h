#pragma once

#include "engine/render/camera.h"

namespace Tumbletile
{

namespace TransformHelper
{

/// Halfway between two heights, of which the first was meant for a camera of the reference size.
inline float CenterYBetweenTwoReferences(Vector3 position1, Vector3 position2, const Ref<Camera>& camera = {})
{
    constexpr float ReferenceSize = 6.1f;
    const float size = (camera ? camera : Camera::Main())->OrthographicSize();
    return (position2.y + position1.y * (size / ReferenceSize)) * 0.5f;
}

}

}
