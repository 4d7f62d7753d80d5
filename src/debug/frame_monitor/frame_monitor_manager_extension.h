#pragma once

#include "device/frame_monitor/frame_monitor_manager.h"

/// Switches the frame-rate monitor's modules by kind. An unknown kind throws `ArgumentOutOfRangeException`.
namespace Tumbletile::FrameMonitorManagerExtension
{

using Manager = Device::FrameMonitorManager;

void ChangeModuleState(const Manager& manager, Manager::ModuleType moduleType, Manager::ModuleState moduleState);
bool IsModuleTypeEnabled(const Manager& manager, Manager::ModuleType moduleType);
bool AreAllModuleTypeDisabled(const Manager& manager);

}
