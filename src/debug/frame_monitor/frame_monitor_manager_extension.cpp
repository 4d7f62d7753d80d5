/*
 * Treats the active flag of a module's object as its on/off state, for both writing and reading,
 * so nothing is stored here.
 */
#include "debug/frame_monitor/frame_monitor_manager_extension.h"

#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>

namespace Tumbletile::FrameMonitorManagerExtension
{

void ChangeModuleState(const Manager& manager, Manager::ModuleType moduleType, Manager::ModuleState moduleState)
{
    // Each state other than `Off` has the same effect here: the module becomes active.
    manager.ModuleOf(moduleType).SetActive(moduleState != Manager::ModuleState::Off);
}

bool IsModuleTypeEnabled(const Manager& manager, Manager::ModuleType moduleType)
{
    return manager.ModuleOf(moduleType).ActiveSelf();
}

bool AreAllModuleTypeDisabled(const Manager& manager)
{
    using enum Manager::ModuleType;
    // The kinds are listed by hand, so one missing from this array is not counted.
    return std::ranges::none_of(std::array{Fps, Ram, Audio, Advanced},
                                [&](Manager::ModuleType type) { return IsModuleTypeEnabled(manager, type); });
}

}
