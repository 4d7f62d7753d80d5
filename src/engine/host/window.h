#pragma once

#include "engine/host/viewport.h"
#include "engine/render/bitmap.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace Tumbletile
{

class WindowPresenter;

/// The desktop window: it keeps `Screen` at its size, feeds the input and shows the world.
class Window
{
public:
    /// Without a size it fits the desktop. Throws `InvalidOperationException` when there is no display.
    explicit Window(std::optional<PixelSize> size);
    ~Window();

    /// Lets the X library keep the locale's compose sequences parsed in that folder, where the player's desktop names
    /// none: it reads them as its input method opens, half a megabyte in a UTF-8 locale and 15 to 20 ms of the start.
    /// Call it before any thread starts, since it sets the environment.
    static void KeepComposeSequencesIn(const std::string& folder);

    /// The size that a window without one asks for on a usual desktop, of 1920 x 1080: known before the video starts,
    /// where the desktop's own size is known only after.
    static PixelSize UsualSize();

    /// A message box for a player who started the game from the desktop's menu and sees no standard error. Returns
    /// when it is closed, or at once where no box can show.
    static void ShowFatalError(const std::string& text);

    /// Painting the icon takes a while, so it waits for the first picture, and a worker paints it while the game
    /// starts: it shows once it is ready.
    void ShowIcon();

    /// Returns whether there were any.
    bool HandleEvents();

    /// Returns at the first event, which stays in the queue, at work posted to the main thread (`MainThread::Post`), or
    /// when the time is up.
    void WaitForEvent(int milliseconds);

    /// Draws only if the picture would differ from the one that is showing.
    void Refresh();

    /// Whether some picture that shows is not yet as sharp as it will be, so that a refresh would change it.
    bool IsSettling();

    /// Waits until `deadline` for the pictures that the last frame was kept back for; true when they came in time.
    bool WaitForPictures(std::chrono::steady_clock::time_point deadline);

    /// What the window shows of the screen, as the last refresh drew it.
    Bitmap ReadScreen();

    bool WasClosed() const { return _closed; }
    bool HasFocus() const { return _focused; }
    bool IsMinimized() const { return _minimized; }

private:
    struct Closer
    {
        void operator()(SDL_Window* window) const;
    };
    struct PaintedIcon;

    void HandleWindowEvent(const SDL_WindowEvent& event);
    void TakeIcon();
    void FitScreen();
    /// The window's picture was lost: the next refresh draws, even what was showing.
    void DrawAnew();
    /// The display lost what the window showed, as when it is shown or uncovered: the next refresh shows it again,
    /// and paints only what changed where what was drawn is kept.
    void ShowAgain();
    Vector2 ToScreen(int x, int y) const;

    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<WindowPresenter> _presenter;
    /// Shared with the worker that paints it, until it is shown.
    std::shared_ptr<PaintedIcon> _icon;
    Viewport _viewport;
    /// Real pixels to one of the window's units, which are larger on a dense display.
    float _density = 1;
    std::optional<std::uint64_t> _shownRevision;
    bool _closed = false;
    bool _focused = true;
    bool _minimized = false;
};

}
