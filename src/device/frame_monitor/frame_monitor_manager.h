#pragma once

#include "engine/scene/component.h"

namespace Tumbletile::Device
{

/// The frame-rate monitor: an overlay of four modules, each of which measures while its panel is active.
class FrameMonitorManager final : public Component
{
public:
    enum class ModuleType
    {
        Fps,
        Ram,
        Audio,
        Advanced,
    };

    enum class ModuleState
    {
        Full = 0,
        Off = 4,
    };

    struct Wiring
    {
        Ref<SceneObject> fps;
        Ref<SceneObject> ram;
        Ref<SceneObject> audio;
        Ref<SceneObject> advanced;
    };

    explicit FrameMonitorManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The module's panel.
    SceneObject& ModuleOf(ModuleType moduleType) const;

private:
    Wiring _wiring;
};

}
