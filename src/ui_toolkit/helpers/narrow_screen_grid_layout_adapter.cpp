/*
 * Compares the screen's aspect with the last one seen on each update and, when it differs, writes
 * the matching cell size and spacing to the grid, leaving its other options as they were.
 */
#include "ui_toolkit/helpers/narrow_screen_grid_layout_adapter.h"

#include "engine/render/screen.h"

#include <utility>

namespace Tumbletile
{

bool NarrowScreenGridLayoutAdapter::IsScreenNarrow()
{
    return Screen::Aspect() <= NarrowAspectEdge;
}

void NarrowScreenGridLayoutAdapter::ApplyConfig(const Config& config) const
{
    Ui::GridOptions options = ReferenceComponent()->Options();
    options.cell = config.cellSize;
    options.spacing = config.spacing;
    ReferenceComponent()->SetOptions(options);
}

void NarrowScreenGridLayoutAdapter::OnUpdate()
{
    // The grid is tested first, so an aspect is not recorded as seen before there is a grid to
    // apply it to.
    if (ReferenceComponent() && std::exchange(_lastAspect, Screen::Aspect()) != Screen::Aspect())
        ApplyConfig(IsScreenNarrow() ? _narrow : _normal);
}

}
