/*
 * Picks one of two backends in the constructor and passes every later call on to it. Exactly one
 * of _opengl and _surface is set from then on, and the other methods rely on that when they test
 * only one of them. Present centres the screen in the window, lets the backend draw, and marks the
 * world changed while pictures are still settling.
 */
#include "engine/render/window_presenter.h"

#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/surface_backend.h"
#include "engine/scene/world.h"
#include "runtime/log.h"

#include <SDL.h>

namespace Tumbletile
{
namespace
{

/// The name that the OpenGL driver gives itself; empty for a renderer of another kind.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Matches the start of the name, so "opengles2" counts as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0)
        return {};
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

/// SDL's own software renderer, or OpenGL on a software rasteriser, paints the whole screen and copies it to the
/// display in every frame.
bool DrawsInSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // A renderer that cannot describe itself counts as software.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return true;
    return IsSoftwareRasterizer(GlRendererName(renderer));
}

}

WindowPresenter::WindowPresenter(SDL_Window* window) : _window(window)
{
    const char* variable = SDL_getenv(DrawingVariable);
    const std::optional<DrawingPath> forced = ForcedDrawingPath(variable);
    // An empty variable is treated like one that is not set, without a warning.
    if (variable != nullptr && *variable != '\0' && !forced)
        Log::Warning(std::string(DrawingVariable) + " is neither opengl nor software, and the game chooses");

    std::optional<DrawingPath> path = DrawingBeforeRenderer(forced, HasGraphicsDevice());
    if (path != DrawingPath::Software)
    {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        // If the path is already OpenGL, the renderer is taken without the software test, and even
        // a null one goes to SdlBackend rather than falling back to the surface. If the path is
        // still open, the renderer has to exist and pass the test.
        if (path == DrawingPath::OpenGL || (renderer != nullptr && !DrawsInSoftware(renderer)))
            _opengl = std::make_unique<SdlBackend>(renderer);
        else if (renderer != nullptr)
            SDL_DestroyRenderer(renderer);
    }
    // No renderer is left on the window here, as one that failed the test was destroyed above; SDL
    // does not allow a window's surface to be used together with a renderer.
    if (!_opengl)
    {
        // Else SDL would show the surface through a renderer of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _surface = std::make_unique<SurfaceBackend>(SurfaceBackend::Target{
            .surface = [window] { return SDL_GetWindowSurface(window); },
            .show =
                [window](std::span<const SDL_Rect> areas) {
                    SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
                },
        });
    }
    Log::Info(_opengl ? "The window draws with OpenGL" : "The window draws in software");
}

WindowPresenter::~WindowPresenter() = default;

Vector2Int WindowPresenter::OutputSize() const
{
    Vector2Int size;
    if (_opengl)
        SDL_GetRendererOutputSize(_opengl->Handle(), &size.x, &size.y);
    else
        SDL_GetWindowSizeInPixels(_window, &size.x, &size.y);
    return size;
}

void WindowPresenter::Present()
{
    const Vector2Int output = OutputSize();
    // Negative when the window is smaller than the screen: 300 pixels for a screen of 320 give
    // -10, and the edges are cut off evenly.
    const Vector2Int corner = {(output.x - Screen::Width()) / 2, (output.y - Screen::Height()) / 2};
    // Presenting, and with it the wait for the display, happens only if a frame was drawn.
    if (_opengl && _opengl->DrawFrame(corner))
        SDL_RenderPresent(_opengl->Handle());
    if (_surface)
        _surface->DrawFrame(corner);
    // Moves the world's revision on, so that a caller that skips unchanged worlds comes back for
    // the sharper pictures.
    if (IsSettling())
        World::MarkChanged();
}

bool WindowPresenter::IsSettling()
{
    return _opengl ? _opengl->WantsAnotherFrame() : _surface->WantsAnotherFrame();
}

bool WindowPresenter::WaitForPictures(std::chrono::steady_clock::time_point deadline)
{
    return _opengl ? _opengl->WaitForPictures(deadline) : _surface->WaitForPictures(deadline);
}

Bitmap WindowPresenter::ReadScreen()
{
    return _opengl ? _opengl->ReadCanvas() : _surface->ReadScreen();
}

// Does not call World::MarkChanged itself, unlike ForgetTextures.
void WindowPresenter::ForgetPicture()
{
    if (_opengl)
        _opengl->ForgetShown();
    else
        _surface->ForgetShown();
}

void WindowPresenter::ShowPictureAgain()
{
    if (_opengl)
        _opengl->ForgetShown();
    else
        _surface->ShowAgain();
}

void WindowPresenter::ForgetTextures()
{
    // Drawing in software keeps its pages in ordinary memory, which a device reset leaves alone,
    // so only the OpenGL atlas is emptied.
    if (_opengl)
    {
        _opengl->GetAtlas().Clear();
        _opengl->ForgetShown();
    }
    World::MarkChanged();
}

}
