#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/drawing_path.h"

#include <chrono>
#include <memory>

struct SDL_Window;

namespace Tumbletile
{

class SdlBackend;
class SurfaceBackend;

/// Shows the world in a window. The host owns it, and destroys it before the window.
///
/// It chooses once how to draw: with OpenGL where there is a graphics card, and otherwise in memory, on the window's
/// surface, showing only the rectangles that changed (`DrawingPath`).
class WindowPresenter
{
public:
    /// Throws `InvalidOperationException` when the window cannot be drawn to.
    explicit WindowPresenter(SDL_Window* window);
    ~WindowPresenter();

    DrawingPath Path() const { return _surface ? DrawingPath::Software : DrawingPath::OpenGL; }

    /// The window's size in real pixels.
    Vector2Int OutputSize() const;

    /// Draws the world, `Screen::Size()` large, in the middle of the window with bars round it. Waits for the display
    /// where that can be done. The caller skips it while `World::Revision()` is what it was before the last call, and
    /// it leaves the window alone when the picture would be the same.
    void Present();

    /// For when the window's picture was lost or its size changed: the next call draws whatever it shows.
    void ForgetPicture();

    /// For when the display lost what the window showed: the next call shows it all again. A window drawn in software
    /// keeps what it drew, and paints only what changed since; with OpenGL it draws whole.
    void ShowPictureAgain();

    /// For when the graphics device was reset.
    void ForgetTextures();

    /// Whether some picture is not yet as sharp as it will be.
    bool IsSettling();

    /// Waits until `deadline` for the pictures that the last frame was kept back for; true when they came in time.
    bool WaitForPictures(std::chrono::steady_clock::time_point deadline);

    /// What the screen shows, as the last call drew it.
    Bitmap ReadScreen();

private:
    SDL_Window* _window;
    std::unique_ptr<SdlBackend> _opengl;
    std::unique_ptr<SurfaceBackend> _surface;
};

}
