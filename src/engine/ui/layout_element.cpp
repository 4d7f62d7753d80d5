/*
 * Applies the set sizes over a measured extent, preferred first and minimum last, so that the
 * minimum wins.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

namespace Tumbletile::Ui
{

Extent LayoutElement::Override(Extent extent, Axis axis) const
{
    if (const float preferred = Along(_preferred, axis); preferred >= 0)
    {
        extent.preferred = preferred;
        // With a measured minimum of 80, a preferred size of 50 lowers both to 50.
        extent.min = std::min(extent.min, preferred);
        extent.isFixed = true;
    }
    if (const float min = Along(_min, axis); min >= 0)
    {
        extent.min = min;
        extent.preferred = std::max(extent.preferred, min);
    }
    if (const float flexible = Along(_flexible, axis); flexible >= 0)
        extent.flexible = flexible;
    return extent;
}

}
