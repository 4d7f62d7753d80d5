#include "engine/render/screen_capture.h"

#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"

#include <SDL.h>

namespace Tumbletile
{

namespace
{

/// Averages each square of four pixels into an opaque one.
Bitmap Halved(const Bitmap& large)
{
    constexpr std::uint32_t redAndBlue = 0x00FF00FF;
    constexpr std::uint32_t green = 0x0000FF00;
    Bitmap small = Bitmap::Blank({large.width / 2, large.height / 2});
    std::uint32_t* target = small.pixels.data();
    for (int y = 0; y < small.height; ++y)
    {
        const std::uint32_t* upper = large.pixels.data() + 2 * y * large.width;
        const std::uint32_t* lower = upper + large.width;
        for (int x = 0; x < large.width; x += 2)
        {
            auto average = [&](std::uint32_t mask) {
                return ((upper[x] & mask) + (upper[x + 1] & mask) + (lower[x] & mask) + (lower[x + 1] & mask)) / 4 &
                       mask;
            };
            *target++ = 0xFF000000 | average(redAndBlue) | average(green);
        }
    }
    return small;
}

}

Bitmap CaptureScreen()
{
    // The software renderer does not filter, so the picture is drawn twice as large and then shrunk.
    Bitmap large = Bitmap::Blank({Screen::Width() * 2, Screen::Height() * 2});
    const auto surface = Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormatFrom(
        large.pixels.data(), large.width, large.height, 32, large.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SdlBackend backend(SDL_CreateSoftwareRenderer(surface.get()));
    backend.DrawFrame({}, 2);
    SDL_RenderFlush(backend.Handle());
    return Halved(large);
}

}
