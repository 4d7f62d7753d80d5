/*
 * Assembles the monitor's canvas from two corner columns: three panels with a readout and a graph
 * at the top right, and one panel with text alone at the bottom left. The panels start hidden, and
 * their modules are handed to the manager that is added to the canvas.
 */
#include "debug/frame_monitor/frame_monitor_template.h"

#include "debug/frame_monitor/frame_monitor_custom_positioning.h"
#include "device/frame_monitor/monitor_graph.h"
#include "device/frame_monitor/monitor_modules.h"
#include "kit/kit.h"

namespace Tumbletile
{
namespace
{

constexpr float Margin = 16;
/// Leaves the debug menu's header free.
constexpr float TopMargin = 124;

Ui::Node Corner(Ui::Node canvas, Vector2 anchor, Vector2 offset, AdjustForEnum adjustFor)
{
    // The positioning component later adds its shift to this offset, moving the whole column and
    // all its panels together.
    return canvas.Column({.spacing = 8}).At(anchor, offset).With<FrameMonitorCustomPositioning>(adjustFor);
}

Ui::Node Panel(Ui::Node corner, std::string name)
{
    const Ui::Node panel = corner.Image(Kit::Frames::Rounded(12), Color::Black().WithAlpha(0.8f));
    return panel.Named(std::move(name)).AsColumn({.spacing = 8, .padding = Ui::Insets::All(Margin)}).Hidden();
}

Ui::Node Readout(Ui::Node panel)
{
    return panel.Label({}, {.size = 28, .font = TextFont::Monospace, .align = TextAlign::Left, .wrap = false});
}

// `Module` must be constructible from a label and a graph, in that order.
template <class Module>
Ui::Node GraphPanel(Ui::Node corner, std::string name, Color color)
{
    const Ui::Node panel = Panel(corner, std::move(name)).Width(440);
    // Created before the graph so that it comes first in the panel's column.
    const Ref<Ui::Label> text = Readout(panel);
    const Ref<Device::MonitorGraph> graph = panel.Child("Graph").Height(70).With<Device::MonitorGraph>().Tint(color);
    return panel.With<Module>(text, graph);
}

}

Ref<Device::FrameMonitorManager> BuildFrameMonitor()
{
    const Ui::Node canvas = Kit::Canvas("FrameMonitor_Quorvex", Kit::Layer::Debug).NoTaps();
    canvas->MakePersistent();
    // Offsets point inwards from the anchored corner, hence negative here and positive at the
    // bottom left: this column starts 16 from the right edge and 124 below the top, before any
    // notch shift.
    const Ui::Node top = Corner(canvas, Ui::Anchor::TopRight, {-Margin, -TopMargin}, AdjustForEnum::Top);
    const Ui::Node bottom = Corner(canvas, Ui::Anchor::BottomLeft, {Margin, Margin}, AdjustForEnum::Bottom);
    const Ui::Node advanced = Panel(bottom, "AdvancedModule");
    return canvas.Add<Device::FrameMonitorManager>({
        .fps = GraphPanel<Device::FpsModule>(top, "FpsModule", Color::Hex(0x61FF72)),
        .ram = GraphPanel<Device::RamModule>(top, "RamModule", Color::Hex(0xFFB84D)),
        .audio = GraphPanel<Device::AudioModule>(top, "AudioModule", Kit::Plain::Accent),
        .advanced = advanced.With<Device::AdvancedModule>(Readout(advanced).Get<Ui::Label>()),
    });
}

}
