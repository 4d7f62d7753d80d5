#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/instance_list.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tumbletile
{

/// An orthographic view of the world along z, centred on its object and filling the screen. It has no near or far
/// limit.
class Camera : public Component
{
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFF;

    /// The active cameras in painting order.
    static std::vector<Camera*> Active();

    /// The first of them; empty when there is none.
    static Ref<Camera> Main();

    /// Half the height of the view in world units; 5 at first.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    /// Cameras paint from the lowest depth to the highest.
    float Depth() const { return _depth; }
    void SetDepth(float depth);

    /// Bit n is set when objects of layer n are painted.
    void SetCullingMask(std::uint32_t mask);
    bool Sees(int layer) const;

    /// What fills the screen before the camera paints. Without one, as at first, it paints over the earlier cameras.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color);

    float Aspect() const;

    /// Screen pixels to a world unit.
    float PixelsPerUnit() const;

    /// The part of the world that it shows when it is not turned.
    Rect WorldRect() const;

    /// On the screen, z is the distance in front of the camera.
    Matrix WorldToScreen() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// The viewport runs from (0, 0) at the lower left to (1, 1).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

private:
    InstanceList<Camera> _instance{this};
    float _orthographicSize = 5;
    float _depth = 0;
    std::uint32_t _cullingMask = AllLayers;
    std::optional<Color> _background;
};

}
