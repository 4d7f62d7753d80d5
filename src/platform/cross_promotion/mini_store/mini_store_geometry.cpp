/*
 * Works out the mini store's sizes from the screen's size and kind. Each arrangement first takes a
 * content area as shares of the screen, then fits cells and gaps into it. Both landscape
 * arrangements start from the same row and then set their own padding.
 */
#include "platform/cross_promotion/mini_store/mini_store_geometry.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr float PercentageOffsetFromSidesNormal = 0.05f;
constexpr float PercentageOffsetFromSidesNotch = 0.1f;
constexpr float PercentageOffsetFromSidesNormalPortrait = 0.1f;
constexpr float PercentageOffsetFromSidesNormalPortraitTablet = 0.25f;
constexpr float BGSizeBasedOnScreenHeightPercentagePhone = 0.25f;
constexpr float BGSizeBasedOnScreenHeightPercentageTablet = 0.2f;
constexpr float BGSizeBasedOnScreenHeightPercentagePortrait = 0.25f;
constexpr float BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25f;
constexpr float PortraitCellAspect = 82.0f / 95.0f;

Vector2 ContentSize(Vector2 screen, float sideOffset, float heightFraction)
{
    return {screen.x - 2 * sideOffset * screen.x, heightFraction * screen.y};
}

Vector2 PortraitContentSize(const MiniStoreScreen& screen)
{
    // An Android tablet doesn't take this path; its shape is judged below, like a phone's.
    if (screen.isIos && screen.isTablet)
    {
        return ContentSize(screen.size, PercentageOffsetFromSidesNormalPortraitTablet,
                           BGSizeBasedOnScreenHeightPercentagePortraitTablet);
    }
    const float shape = screen.size.y / screen.size.x;
    // The turning point is a ratio of 1.965. A screen of 1080 x 1920 counts as short and gets
    // 0.3125 of its height, while 1080 x 2400 gets 0.25, so both contents are 600 high.
    const bool isShort = std::abs(1.77f - shape) < std::abs(2.16f - shape);
    return ContentSize(screen.size, PercentageOffsetFromSidesNormalPortrait,
                       BGSizeBasedOnScreenHeightPercentagePortrait * (isShort ? 1.25f : 1));
}

/// Square cells of that share of the height, spread evenly from side to side.
MiniStoreGeometry Row(const MiniStoreScreen& screen, int columns, float cellShare)
{
    const Vector2 size = ContentSize(
        screen.size, screen.hasSideNotch ? PercentageOffsetFromSidesNotch : PercentageOffsetFromSidesNormal,
        screen.isTablet ? BGSizeBasedOnScreenHeightPercentageTablet : BGSizeBasedOnScreenHeightPercentagePhone);
    const float side = cellShare * size.y;
    const auto count = static_cast<float>(columns);
    // A phone of 2000 x 1000 without a notch has content of 1800 x 250; at a share of 0.75, five
    // cells of 187.5 leave gaps of 215.625. A single column has no gaps and would divide by zero.
    const float spacing = columns > 1 ? (size.x - side * count) / (count - 1) : 0;
    return {
        .contentSize = size,
        .tapToCloseSize = {size.x, size.y * 0.5f},
        .grid = {.cell = {side, side}, .spacing = {spacing, 0}, .columns = columns},
    };
}

}

MiniStoreGeometry MiniStoreGeometry::Portrait(const MiniStoreScreen& screen)
{
    const Vector2 size = PortraitContentSize(screen);
    const float ends = std::trunc(size.y * 0.05f);
    const float sides = std::trunc(size.x * 0.03f);
    // A screen of 1080 x 1920 has content of 864 x 600, with ends of 30 and sides of 25. Two rows
    // of 255, a top of 24 and a gap of 30 take 564 of the height. The column gaps, about 76.8
    // each, use up the width.
    const float cellHeight = (size.y - 3 * 0.05f * size.y) * 0.5f;
    const float cellWidth = cellHeight * PortraitCellAspect;
    const Ui::GridOptions grid{
        .cell = {cellWidth, cellHeight},
        .spacing = {(size.x - 2 * sides - 3 * cellWidth) * 0.5f, ends},
        .columns = 3,
        .padding = {.left = sides, .right = sides, .top = std::trunc(0.8f * ends)},
    };
    return {.contentSize = size, .tapToCloseSize = {size.x, size.y * 0.3f}, .grid = grid};
}

MiniStoreGeometry MiniStoreGeometry::Landscape(const MiniStoreScreen& screen, int amountOfApps)
{
    MiniStoreGeometry geometry = Row(screen, amountOfApps, 0.75f);
    // A tenth above and three quarters for the cell leave 15 percent of the height below.
    geometry.grid.padding.top = std::trunc(geometry.contentSize.y * 0.1f);
    return geometry;
}

MiniStoreGeometry MiniStoreGeometry::LandscapeExpand(const MiniStoreScreen& screen)
{
    MiniStoreGeometry geometry = Row(screen, 9, 0.6f);
    Ui::GridOptions& grid = geometry.grid;
    grid.padding = {.top = std::trunc(geometry.contentSize.y * 0.2f), .bottom = 30};
    // With content 250 high, the cell is 150 and the top padding 50, so the gap is 250 - 15 - 150
    // = 85. The second row then starts at 285, past the content's lower edge.
    grid.spacing.y = geometry.contentSize.y - grid.padding.bottom / 2 - grid.cell.y;
    grid.align = Ui::Anchor::Top;
    return geometry;
}

}
