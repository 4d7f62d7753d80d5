/*
 * Works out the grid's column count anew on each update, from its width, padding, cell size and
 * spacing.
 */
#include "ui_toolkit/helpers/flexible_columns_grid_layout_adapter.h"

#include "engine/ui/rect_transform.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

void FlexibleColumnsGridLayoutAdapter::OnUpdate()
{
    const Ref<Ui::GridLayout>& grid = ReferenceComponent();
    if (!grid)
        return;
    Ui::GridOptions options = grid->Options();
    const float room = grid->Transform().Width() - options.padding.left - options.padding.right;
    const int fitting = TruncateToInt(room / (options.cell.x + options.spacing.x));
    // The minimum holds even where fewer columns fit. With limits of 2 and 5, room for 7 gives 5,
    // and room for 1 gives 2. The outer `max` keeps the count at 1 or more whatever the limits
    // are.
    options.columns = std::max(1, fitting < _minColumnsCount ? _minColumnsCount : std::min(fitting, _maxColumnsCount));
    grid->SetOptions(options);
}

}
