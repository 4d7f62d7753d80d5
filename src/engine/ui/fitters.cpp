/*
 * Sizes a rectangle by its ratio, either as a height that follows the width or by fitting or
 * covering the parent. The first mode reads the current width, so the horizontal axis must be
 * settled before the vertical one.
 */
#include "engine/ui/fitters.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::Ui
{

std::optional<Extent> AspectFitter::MeasureContent(Axis axis) const
{
    if (_mode != AspectMode::HeightFromWidth || axis != Axis::Vertical || _ratio <= 0)
        return std::nullopt;
    const float height = Transform().Width() / _ratio;
    return Extent{.min = height, .preferred = height, .isFixed = true};
}

void AspectFitter::FitSelf(Axis axis)
{
    RectTransform& rect = Transform();
    if (const auto extent = MeasureContent(axis))
        rect.DriveSize(axis, extent->preferred);
    if (_mode == AspectMode::HeightFromWidth || !rect.ParentRect() || _ratio <= 0)
        return;

    // Only the vertical pass knows both of the parent's sides.
    const Vector2 room = rect.ParentRect()->Size();
    // Both candidates are widths. In a 1000 x 600 parent a ratio of 2 gives 1000 and 1200, so
    // fitting yields 1000 x 500 and covering 1200 x 600.
    const auto [smaller, larger] = std::minmax({room.x, room.y * _ratio});
    const float width = _mode == AspectMode::FitParent ? smaller : larger;
    rect.DriveSize(Axis::Horizontal, width);
    rect.DriveSize(Axis::Vertical, width / _ratio);
}

}
