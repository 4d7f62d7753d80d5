/*
 * Holds two sets of cell size and spacing for a grid, and the aspect that decides between them.
 */
#pragma once

#include "engine/ui/layout_group.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Gives the grid on its object other cells on a narrow screen.
class NarrowScreenGridLayoutAdapter final : public ComponentReferenceBehaviour<Ui::GridLayout>
{
public:
    struct Config
    {
        Vector2 cellSize;
        Vector2 spacing;
    };

    // The edge itself counts as narrow. An aspect of 0.5 lies below it and is narrow, while 0.5625
    // is not.
    static constexpr float NarrowAspectEdge = 0.5294118f;

    NarrowScreenGridLayoutAdapter(Config normal, Config narrow) : _normal(normal), _narrow(narrow) {}

    static bool IsScreenNarrow();
    void ApplyConfig(const Config& config) const;

    void OnUpdate() override;

private:
    Config _normal;
    Config _narrow;
    // No screen has an aspect of 0, so the first update that finds a grid applies a configuration.
    float _lastAspect = 0;
};

}
