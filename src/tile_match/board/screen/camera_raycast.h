#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <string>

namespace Tumbletile
{

class Camera;

/// A developer's aid for the layered board: logs the picture of each tile that the pointer comes onto.
class CameraRaycast : public Component
{
public:
    struct Wiring
    {
        Ref<Camera> raycastCamera;
        int layerMask;
        bool rayIntersection = false;
    };

    explicit CameraRaycast(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetRayIntersection(bool isOn) { _wiring.rayIntersection = isOn; }
    Vector3 TilePos() const { return _tilePos; }
    const std::string& ActiveTile() const { return _activeTile; }

    void OnUpdate() override;

private:
    Wiring _wiring;
    Vector3 _tilePos = {-100, -100, -100};
    std::string _activeTile;
};

}
