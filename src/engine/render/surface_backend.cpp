/*
 * Paints the changed areas of a frame into _screen, converts them to the window surface's format
 * and hands the touched rectangles to the target. DrawFrame first brings the atlas pages up to
 * date, then asks _shown which areas differ, and stops there if nothing needs showing. A new
 * surface, corner or screen size makes the frame whole, bars included. ReadScreen goes the other
 * way, from the surface back to a bitmap.
 */
#include "engine/render/surface_backend.h"

#include "engine/render/screen.h"
#include "runtime/exception.h"

#include <SDL.h>

#include <utility>

namespace Tumbletile
{
namespace
{

constexpr std::uint32_t BarColor = 0xFF10163A;

/// Those pixels, y up, counted from the upper edge of the surface as SDL does.
SDL_Rect OnSurface(Rect area, Vector2Int size, Vector2Int corner)
{
    // Turns y over by measuring from the area's upper edge: with a screen 100 high and corner.y 5,
    // an area from y 10 to 30 starts at row 5 + 100 - 30 = 75.
    return {corner.x + static_cast<int>(area.x), corner.y + size.y - static_cast<int>(area.YMax()),
            static_cast<int>(area.width), static_cast<int>(area.height)};
}

/// In a surface of any format.
std::uint8_t* PixelOf(SDL_Surface* surface, int x, int y)
{
    return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
}

}

SurfaceBackend::SurfaceBackend(Target target) : _target(std::move(target)) {}

SurfaceBackend::~SurfaceBackend() = default;

bool SurfaceBackend::DrawFrame(Vector2Int corner)
{
    SDL_Surface* surface = _target.surface();
    if (surface == nullptr)
        throw InvalidOperationException(std::string("Cannot draw in the window: ") + SDL_GetError());
    const DrawList& list = _frames.Build();
    const Vector2Int size = {Screen::Width(), Screen::Height()};
    if (surface != _surface || _screen.width != size.x || _screen.height != size.y)
        _shown.Forget();
    // Asked after the Forget above, so that a new surface or size counts when choosing whether to
    // wait for the pictures.
    const auto finish = _shown.IsShowing() ? PagePainter::Finish::WhenReady : PagePainter::Finish::Now;
    // Has to be settled before makeReady replaces _screen and before _surface and _corner are
    // taken over below; after that the comparisons would find no difference.
    const bool whole = surface != _surface || corner != _corner || _screen.width != size.x || _screen.height != size.y;
    // A frame that waits for its pictures makes the pages, the screen and the surface ready while the workers paint:
    // the first touch of their memory takes milliseconds. The surface shows nothing of it until the frame is shown.
    bool isReady = false;
    const auto makeReady = [&] {
        isReady = true;
        if (_screen.width != size.x || _screen.height != size.y)
            _screen = Bitmap::Blank(size);
        if (whole)
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGB(surface->format, BarColor >> 16 & 255, BarColor >> 8 & 255, BarColor & 255));
    };
    const auto meanwhile = [&](std::span<const Atlas::Upload> uploads) {
        if (finish == PagePainter::Finish::Now)
        {
            _software.MakePages(GetAtlas(), uploads);
            makeReady();
        }
    };
    // The areas repainted on the pages go on to _shown.Update, because a picture can become
    // sharper while the draw list stays the same.
    const std::vector<RepaintedArea> repainted =
        _software.UpdatePages(GetAtlas(), _painter.Paint(GetAtlas(), finish, meanwhile));
    _painted = _shown.Update(list, corner, size, repainted, PagePainter::IsFrameReady(GetAtlas()), &_software);
    // The surface holds the last frame shown, bars and all, unless it is new or the screen moved on it.
    const bool showAgain = std::exchange(_showAgain, false) && !whole;
    // A request to show again goes on even with nothing painted, since the surface still holds the
    // picture and only has to be shown.
    if (_painted.empty() && !showAgain)
        return false;

    if (!isReady)
        makeReady();
    // Taken over only when the frame goes ahead, so that after the return above a new surface or
    // corner still makes the next frame whole.
    _surface = surface;
    _corner = corner;
    std::vector<SDL_Rect> shown;
    if (whole || showAgain)
        shown.push_back({0, 0, surface->w, surface->h});

    _software.PaintAreas(list, _screen, _painted);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (const Rect area : _painted)
    {
        const SDL_Rect fromTop = OnSurface(area, size, {0, 0});
        const SDL_Rect place = OnSurface(area, size, corner);
        const SDL_Rect visible = {0, 0, surface->w, surface->h};
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&place, &visible, &clipped))
            continue;
        // The rows of _screen run from the top down. What was clipped off at the left or top is
        // skipped in the source as well: with corner.x -8, an area at x 0 is read from column 8
        // and lands in column 0.
        const std::uint32_t* from =
            _screen.pixels.data() + (fromTop.y + clipped.y - place.y) * size.x + fromTop.x + clipped.x - place.x;
        SDL_ConvertPixels(clipped.w, clipped.h, SDL_PIXELFORMAT_ARGB8888, from, size.x * 4, surface->format->format,
                          PixelOf(surface, clipped.x, clipped.y), surface->pitch);
        // A frame shown whole already has the one rectangle that covers the surface.
        if (!whole && !showAgain)
            shown.push_back(clipped);
    }
    if (locked)
        SDL_UnlockSurface(surface);
    _target.show(shown);
    return true;
}

Bitmap SurfaceBackend::ReadScreen() const
{
    SDL_Surface* surface = _target.surface();
    if (surface == nullptr || _screen.pixels.empty())
        return {};
    Bitmap screen = Bitmap::Blank({_screen.width, _screen.height});
    const SDL_Rect place = {_corner.x, _corner.y, _screen.width, _screen.height};
    const SDL_Rect visible = {0, 0, surface->w, surface->h};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&place, &visible, &clipped))
        return screen;
    // Reads the surface and not _screen, so the result has the colours as the surface's format
    // kept them. The parts of the screen that lie outside the surface stay blank.
    SDL_ConvertPixels(clipped.w, clipped.h, surface->format->format, PixelOf(surface, clipped.x, clipped.y),
                      surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                      screen.pixels.data() + (clipped.y - place.y) * screen.width + clipped.x - place.x,
                      screen.width * 4);
    // A surface without alpha reads back as transparent.
    for (std::uint32_t& pixel : screen.pixels)
        pixel |= 0xFF000000;
    return screen;
}

}
