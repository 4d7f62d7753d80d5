/*
 * Fits the game's picture into a window of any shape and maps window pixels onto it.
 */
#include "engine/host/viewport.h"

#include <algorithm>

namespace Tumbletile
{

Viewport Viewport::Within(PixelSize window)
{
    // A 1920 x 1080 window gives 810 x 1080, with bars of 555 at the sides; the floor of 1 keeps
    // the area from being empty.
    const PixelSize size{
        .width = std::max(1, std::min(window.width, window.height * 3 / 4)),
        .height = std::max(1, std::min(window.height, window.width * 20 / 9)),
    };
    return {.left = (window.width - size.width) / 2, .top = (window.height - size.height) / 2, .size = size};
}

Vector2 Viewport::ToScreen(Vector2 windowPixel) const
{
    return {windowPixel.x - static_cast<float>(left), static_cast<float>(top + size.height) - windowPixel.y};
}

PixelSize WindowSizeFor(PixelSize desktop)
{
    const int unit = std::min({desktop.height * 9 / 10 / 16, desktop.width / 9, 120});
    return {.width = 9 * unit, .height = 16 * unit};
}

}
