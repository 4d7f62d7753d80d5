/*
 * Maps a module type to its wired panel; the reference that is asked for must be set, since it is
 * dereferenced.
 */
#include "device/frame_monitor/frame_monitor_manager.h"

#include "engine/scene/scene_object.h"
#include "runtime/exception.h"

namespace Tumbletile::Device
{

SceneObject& FrameMonitorManager::ModuleOf(ModuleType moduleType) const
{
    switch (moduleType)
    {
    case ModuleType::Fps:
        return *_wiring.fps;
    case ModuleType::Ram:
        return *_wiring.ram;
    case ModuleType::Audio:
        return *_wiring.audio;
    case ModuleType::Advanced:
        return *_wiring.advanced;
    }
    // Reached just for a value outside the enumerators.
    throw ArgumentOutOfRangeException("moduleType");
}

}
