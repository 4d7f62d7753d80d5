#pragma once

#include "engine/ui/layout_group.h"

namespace Tumbletile
{

/// What the mini store's measures depend on.
struct MiniStoreScreen
{
    /// In canvas units.
    Vector2 size;
    bool isTablet = false;
    bool isIos = false;
    /// The safe area is narrower than the screen.
    bool hasSideNotch = false;
};

/// The measures of the mini store in one of its arrangements.
struct MiniStoreGeometry
{
    Vector2 contentSize;
    Vector2 tapToCloseSize;
    Ui::GridOptions grid;

    /// Three columns and two rows.
    static MiniStoreGeometry Portrait(const MiniStoreScreen& screen);
    /// One row.
    static MiniStoreGeometry Landscape(const MiniStoreScreen& screen, int amountOfApps);
    /// Nine columns, with the second row below the fold.
    static MiniStoreGeometry LandscapeExpand(const MiniStoreScreen& screen);
};

}
