#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Tumbletile::Ui
{
class Label;
}

namespace Tumbletile::Device
{

class MonitorGraph;

/// A module of the frame-rate monitor that takes a sample in every frame, and rewrites its text a few times a second.
class GraphModule : public Component
{
public:
    GraphModule(Ref<Ui::Label> text, Ref<MonitorGraph> graph) : _text(std::move(text)), _graph(std::move(graph)) {}

    void OnUpdate() override;

protected:
    virtual float Sample() const = 0;
    /// The graph holds at least one sample.
    virtual std::string Readout(const MonitorGraph& graph) const = 0;

private:
    Ref<Ui::Label> _text;
    Ref<MonitorGraph> _graph;
    double _nextReadoutAt = 0;
};

/// The length of each frame, and the rates that follow from it.
class FpsModule final : public GraphModule
{
public:
    using GraphModule::GraphModule;

protected:
    float Sample() const override;
    std::string Readout(const MonitorGraph& graph) const override;
};

/// The memory that the process holds.
class RamModule final : public GraphModule
{
public:
    using GraphModule::GraphModule;

protected:
    float Sample() const override;
    std::string Readout(const MonitorGraph& graph) const override;
};

/// How many sounds are under way, and the state of the output.
class AudioModule final : public GraphModule
{
public:
    using GraphModule::GraphModule;

protected:
    float Sample() const override;
    std::string Readout(const MonitorGraph& graph) const override;
};

/// Facts about the screen and the machine.
class AdvancedModule final : public Component
{
public:
    explicit AdvancedModule(Ref<Ui::Label> text) : _text(std::move(text)) {}

    void OnStart() override;

private:
    void Refresh() const;

    Ref<Ui::Label> _text;
};

}
