#pragma once

#include "debug/menu/debug_menu_page.h"
#include "device/frame_monitor/frame_monitor_manager.h"

namespace Tumbletile
{

/// Facts about the app, the build and the device, and the switches of the frame-rate monitor. Every device has it.
class InfoPage final : public DebugMenuPage
{
public:
    static constexpr int Order = 1;

    std::string PageTitle() const override { return "Info"; }
    bool IsAvailableInProduction() const override { return true; }

    void OnStart() override;

private:
    void AddProfilerToggle(std::string label, Device::FrameMonitorManager::ModuleType moduleType);
    /// The monitor exists while any of its modules is on.
    void FrameMonitorProfilersController(Device::FrameMonitorManager::ModuleType moduleType, bool value);

    Ref<Device::FrameMonitorManager> _frameMonitor;
};

}
