#include "engine/render/surface_backend.h"

#include "engine/render/screen.h"
#include "runtime/exception.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Tumbletile
{
namespace
{

constexpr std::uint32_t BarColor = 0xFF10163A;

/// Those pixels, y up, counted from the upper edge of the surface as SDL does.
SDL_Rect OnSurface(Rect area, Vector2Int size, Vector2Int corner)
{
    return {corner.x + static_cast<int>(area.x), corner.y + size.y - static_cast<int>(area.YMax()),
            static_cast<int>(area.width), static_cast<int>(area.height)};
}

/// Copies a row of pixels of the screen onto a surface.
using RowCopy = void (*)(const std::uint32_t* from, std::uint32_t* to, int count);

/// What SDL's conversion gives for the two formats that windows have on most displays, or none for another.
RowCopy RowCopyFor(std::uint32_t format)
{
    switch (format)
    {
    case SDL_PIXELFORMAT_ARGB8888:
        return [](const std::uint32_t* from, std::uint32_t* to, int count) { std::copy_n(from, count, to); };
    case SDL_PIXELFORMAT_RGB888:
        return [](const std::uint32_t* from, std::uint32_t* to, int count) {
            for (int x = 0; x < count; ++x)
                to[x] = from[x] & 0x00FFFFFF;
        };
    default:
        return nullptr;
    }
}

/// In a surface of any format.
std::uint8_t* PixelOf(SDL_Surface* surface, int x, int y)
{
    return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
}

/// Fills the surface round a screen `size` large at `corner` with the bars' colour, and leaves the screen's place.
void FillBars(SDL_Surface* surface, Vector2Int corner, Vector2Int size)
{
    const SDL_Rect visible = {0, 0, surface->w, surface->h};
    const SDL_Rect place = {corner.x, corner.y, size.x, size.y};
    SDL_Rect screen;
    if (!SDL_IntersectRect(&place, &visible, &screen))
        screen = {0, 0, 0, 0};
    const std::array<SDL_Rect, 4> bars = {{
        {0, 0, surface->w, screen.y},
        {0, screen.y + screen.h, surface->w, surface->h - screen.y - screen.h},
        {0, screen.y, screen.x, screen.h},
        {screen.x + screen.w, screen.y, surface->w - screen.x - screen.w, screen.h},
    }};
    const Uint32 color = SDL_MapRGB(surface->format, BarColor >> 16 & 255, BarColor >> 8 & 255, BarColor & 255);
    for (const SDL_Rect& bar : bars)
    {
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(surface, &bar, color);
    }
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
    const auto finish = _shown.IsShowing() ? PagePainter::Finish::WhenReady : PagePainter::Finish::Now;
    const bool whole = surface != _surface || corner != _corner || _screen.width != size.x || _screen.height != size.y;
    // A frame that waits for its pictures makes the pages, the screen and the surface ready while the workers paint:
    // the first touch of their memory takes milliseconds. The surface shows nothing of it until the frame is shown.
    bool isReady = false;
    // Rows, from the top, of the new screen and of the screen's place on a new surface not yet written.
    struct
    {
        int screen = 0;
        int surface = 0;
    } untouched;
    const auto makeReady = [&] {
        isReady = true;
        // A new screen is painted whole, and so is the screen's place on a surface that is new or on which the screen
        // moved: only the bars round it are filled here.
        if (_screen.width != size.x || _screen.height != size.y)
        {
            _screen = {size.x, size.y, Bitmap::Pixels(static_cast<std::size_t>(size.x) * size.y)};
            untouched.screen = size.y;
        }
        if (whole)
            FillBars(surface, corner, size);
        if (surface != _surface)
            untouched.surface = std::min(size.y, surface->h - std::max(corner.y, 0));
    };
    const auto meanwhile = [&](std::span<const Atlas::Upload> uploads) {
        if (finish == PagePainter::Finish::Now)
        {
            _software.MakePages(GetAtlas(), uploads);
            makeReady();
        }
    };
    // The first touches of the new memory that the frame paints, while it waits for the workers with nothing to help
    // them with. The rows that no step reaches take theirs where the bands paint them, side by side.
    const auto touch = [&] {
        constexpr int Rows = 32;
        if (untouched.screen > 0)
        {
            const int first = std::max(0, untouched.screen - Rows);
            std::uint32_t* from = _screen.pixels.data() + static_cast<std::size_t>(first) * size.x;
            asm volatile("" : : "r"(from) : "memory");
            std::fill(from, from + static_cast<std::ptrdiff_t>(untouched.screen - first) * size.x, 0);
            untouched.screen = first;
        }
        else if (untouched.surface > 0)
        {
            const int first = std::max(0, untouched.surface - Rows);
            const SDL_Rect rows = {std::max(corner.x, 0), std::max(corner.y, 0) + first, size.x,
                                   untouched.surface - first};
            SDL_FillRect(surface, &rows, 0);
            untouched.surface = first;
        }
        return untouched.screen > 0 || untouched.surface > 0;
    };
    const PagePainter::Idle idle = finish == PagePainter::Finish::Now ? PagePainter::Idle(touch) : nullptr;
    const std::vector<RepaintedArea> repainted =
        _software.UpdatePages(GetAtlas(), _painter.Paint(GetAtlas(), finish, meanwhile, idle));
    _painted = _shown.Update(list, corner, size, repainted, PagePainter::IsFrameReady(GetAtlas()), &_software);
    // The surface holds the last frame shown, bars and all, unless it is new or the screen moved on it.
    const bool showAgain = std::exchange(_showAgain, false) && !whole;
    if (_painted.empty() && !showAgain)
        return false;

    if (!isReady)
        makeReady();
    _surface = surface;
    _corner = corner;
    std::vector<SDL_Rect> shown;
    if (whole || showAgain)
        shown.push_back({0, 0, surface->w, surface->h});
    const SDL_Rect visible = {0, 0, surface->w, surface->h};
    for (const Rect area : _painted)
    {
        const SDL_Rect place = OnSurface(area, size, corner);
        SDL_Rect clipped;
        if (!whole && !showAgain && SDL_IntersectRect(&place, &visible, &clipped))
            shown.push_back(clipped);
    }

    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const RowCopy copy = RowCopyFor(surface->format->format);
    // The rows from `low` to before `high`, y up, of every area, from the screen onto the surface.
    const auto show = [&](int low, int high) {
        for (const Rect area : _painted)
        {
            const float bottom = std::max(area.y, static_cast<float>(low));
            const float top = std::min(area.YMax(), static_cast<float>(high));
            if (bottom >= top)
                continue;
            const Rect rows = {area.x, bottom, area.width, top - bottom};
            const SDL_Rect fromTop = OnSurface(rows, size, {0, 0});
            const SDL_Rect place = OnSurface(rows, size, corner);
            SDL_Rect clipped;
            if (!SDL_IntersectRect(&place, &visible, &clipped))
                continue;
            const std::uint32_t* from =
                _screen.pixels.data() + (fromTop.y + clipped.y - place.y) * size.x + fromTop.x + clipped.x - place.x;
            if (copy != nullptr)
            {
                for (int y = 0; y < clipped.h; ++y)
                    copy(from + y * size.x,
                         reinterpret_cast<std::uint32_t*>(PixelOf(surface, clipped.x, clipped.y + y)), clipped.w);
            }
            else
                SDL_ConvertPixels(clipped.w, clipped.h, SDL_PIXELFORMAT_ARGB8888, from, size.x * 4,
                                  surface->format->format, PixelOf(surface, clipped.x, clipped.y), surface->pitch);
        }
    };
    // A surface that holds the screen's pixels as they are, or without their alpha, takes each band of rows on the
    // thread that painted it, which also shares the first touches of a new surface's memory out among the threads.
    // SDL converts other formats, after the bands, on this thread.
    if (copy != nullptr)
        _software.PaintAreas(list, _screen, _painted, show);
    else
    {
        _software.PaintAreas(list, _screen, _painted);
        show(0, size.y);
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
