/*
 * Keeps a sliding window of samples and draws it as bars scaled to the window's own maximum, so
 * the scale shifts when a tall sample drops out.
 */
#include "device/frame_monitor/monitor_graph.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::Device
{

void MonitorGraph::Push(float sample)
{
    if (_samples.size() == Capacity)
        _samples.erase(_samples.begin());
    _samples.push_back(sample);
    World::MarkChanged();
}

float MonitorGraph::Peak() const
{
    return _samples.empty() ? 0 : std::ranges::max(_samples);
}

void MonitorGraph::Draw(DrawList& list, const Paint& inherited)
{
    const Rect area = Transform().LocalRect();
    const Color color = inherited.tint * GetColor();
    list.AddRect(area, {.tint = color.WithAlpha(color.a * 0.15f)});

    const float peak = Peak();
    // With no samples, or only zeros, there is no height to divide by below.
    if (peak <= 0)
        return;
    const float barWidth = area.width / Capacity;
    // A part-filled window still ends at the right edge: 30 samples in an area 200 wide give bars
    // 2 wide that start at 140.
    float x = area.x + area.width - barWidth * static_cast<float>(_samples.size());
    for (const float sample : _samples)
    {
        list.AddRect({x, area.y, barWidth, area.height * sample / peak}, {.tint = color});
        x += barWidth;
    }
}

}
