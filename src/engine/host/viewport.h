#pragma once

#include "engine/math/vector.h"

namespace Tumbletile
{

/// A width and a height in whole pixels.
struct PixelSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The part of a window that shows the game, in pixels from the window's top left corner. Bars fill the rest.
struct Viewport
{
    int left = 0;
    int top = 0;
    PixelSize size = {};

    /// The largest centred area of the window whose shape lies between 9:20 and 3:4.
    static Viewport Within(PixelSize window);

    /// A pixel of the window as a point of the game's screen, whose y goes up.
    Vector2 ToScreen(Vector2 windowPixel) const;

    bool operator==(const Viewport&) const = default;
};

/// A 9:16 window that leaves some room around it on a desktop of this size.
PixelSize WindowSizeFor(PixelSize desktop);

}
