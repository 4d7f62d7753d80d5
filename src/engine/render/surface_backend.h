#pragma once

#include "engine/render/frame_builder.h"
#include "engine/render/frame_damage.h"
#include "engine/render/page_painter.h"
#include "engine/render/software_backend.h"

#include <functional>

struct SDL_Rect;
struct SDL_Surface;

namespace Tumbletile
{

/// Draws frames in memory, as `SoftwareBackend` paints them, on a surface that the window shows, and shows only the
/// rectangles that changed. For a machine without a graphics card, where OpenGL would be a software rasteriser that
/// copies the whole screen to the display in every frame. New pictures are painted as `SdlBackend` paints them, the
/// large ones on other threads.
class SurfaceBackend
{
public:
    /// Where the frames go: the surface to paint on, which may change between frames (a window that is resized gets a
    /// new one), and a way to show rectangles of it, in pixels from its upper left corner.
    struct Target
    {
        std::function<SDL_Surface*()> surface;
        std::function<void(std::span<const SDL_Rect>)> show;
    };

    explicit SurfaceBackend(Target target);
    ~SurfaceBackend();

    Atlas& GetAtlas() { return _frames.GetAtlas(); }

    /// Whether some picture is not yet as sharp as it will be.
    bool WantsAnotherFrame() { return GetAtlas().WantsAnotherFrame() || _painter.IsBusy(); }

    /// Whether the last frame was kept back for pictures that the workers have now painted, waiting for them until
    /// `deadline` (`PagePainter::WaitForWorkers`).
    bool WaitForPictures(std::chrono::steady_clock::time_point deadline)
    {
        return GetAtlas().ShowsUnpainted() && _painter.WaitForWorkers(deadline);
    }

    /// Draws the world with the screen's upper left corner at `corner` of the surface, and bars round it. Returns
    /// false, having shown nothing, when the picture would be the one showing.
    bool DrawFrame(Vector2Int corner);

    /// Makes the next frame draw whole, for a window whose picture was lost.
    void ForgetShown()
    {
        _shown.Forget();
        _surface = nullptr;
    }

    /// For a window whose display lost what it showed while the surface kept it, as when it is shown or uncovered: the
    /// next frame shows the whole surface again, and paints only what changed.
    void ShowAgain() { _showAgain = true; }

    /// The screen pixels, y up, that the last frame painted anew.
    std::span<const Rect> LastPaintedAreas() const { return _painted; }

    /// The screen as the last frame left it on the surface; empty before the first frame.
    Bitmap ReadScreen() const;

private:
    Target _target;
    FrameBuilder _frames;
    PagePainter _painter;
    SoftwareBackend _software;
    Bitmap _screen;
    ShownFrame _shown;
    std::vector<Rect> _painted;
    /// The surface that shows the last frame whole, bars and all; none when it is to be painted whole.
    SDL_Surface* _surface = nullptr;
    Vector2Int _corner;
    bool _showAgain = false;
};

}
