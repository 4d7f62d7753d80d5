#pragma once

#include "device/frame_monitor/frame_monitor_manager.h"

namespace Tumbletile
{

/// The frame-rate monitor with all modules off, over everything. It takes no taps and survives scene loads.
Ref<Device::FrameMonitorManager> BuildFrameMonitor();

}
