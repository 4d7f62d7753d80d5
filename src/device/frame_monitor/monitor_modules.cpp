/*
 * Feeds the graphs and texts of the frame-rate monitor. On every update a graph module pushes one
 * sample from its subclass, and on a slower timer hands the graph back to that subclass to be
 * turned into text. The push comes first, so a readout has at least one sample to work with. The
 * module for facts about the machine has no graph, and rewrites its text on start and after a
 * resize.
 */
#include "device/frame_monitor/monitor_modules.h"

#include "device/frame_monitor/monitor_graph.h"
#include "device/system_info.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "runtime/format.h"

#include <numeric>

namespace Tumbletile::Device
{

void GraphModule::OnUpdate()
{
    constexpr double SecondsBetweenReadouts = 0.25;
    _graph->Push(Sample());
    if (Time::Unscaled() < _nextReadoutAt)
        return;
    _nextReadoutAt = Time::Unscaled() + SecondsBetweenReadouts;
    _text->SetText(Readout(*_graph));
}

float FpsModule::Sample() const
{
    // Keeps the divisions in the readout finite when a frame's delta is 0; the rate then tops out
    // at 10000.
    constexpr float ShortestFrame = 0.0001f;
    return std::max(Time::UnscaledDelta(), ShortestFrame);
}

std::string FpsModule::Readout(const MonitorGraph& graph) const
{
    const std::vector<float>& frames = graph.Samples();
    // The average rate comes from the mean frame length, not from a mean of rates: frames of 0.01
    // and 0.03 s average 0.02 s, which gives 50.
    const float mean = std::reduce(frames.begin(), frames.end()) / static_cast<float>(frames.size());
    return Format("FPS {0:F0}  {1:F1} ms\navg {2:F0}  low {3:F0}", 1 / frames.back(), frames.back() * 1000, 1 / mean,
                  1 / graph.Peak());
}

float RamModule::Sample() const
{
    return SystemInfo::ResidentMegabytes();
}

std::string RamModule::Readout(const MonitorGraph& graph) const
{
    return Format("RAM {0:F0} MB\nrecent peak {1:F0} MB", graph.Samples().back(), graph.Peak());
}

float AudioModule::Sample() const
{
    return static_cast<float>(Mixer::Get().VoiceCount());
}

std::string AudioModule::Readout(const MonitorGraph& graph) const
{
    return Format("Audio {0} voices\nvolume {1:F0}%{2}", graph.Samples().back(), Audio::MasterVolume() * 100,
                  Audio::HasDevice() ? "" : ", no device");
}

void AdvancedModule::OnStart()
{
    Refresh();
    Screen::OnResized().Add(this, &AdvancedModule::Refresh);
}

void AdvancedModule::Refresh() const
{
    _text->SetText(Format("Screen: {0}x{1}, {2:F0} dpi\nCPU: {3}, {4} cores\nRAM: {5:F0} MB\nOS: {6}", Screen::Width(),
                          Screen::Height(), Screen::Dpi(), SystemInfo::DeviceModel(), SystemInfo::ProcessorCount(),
                          SystemInfo::MemoryMegabytes(), SystemInfo::OperatingSystem()));
}

}
