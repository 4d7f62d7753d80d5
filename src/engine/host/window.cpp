#include "engine/host/window.h"
#include "engine/host/quit_signals.h"

#include "engine/host/application.h"
#include "engine/host/sdl_input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/window_presenter.h"
#include "engine/scene/world.h"
#include "runtime/exception.h"
#include "runtime/jobs.h"
#include "runtime/main_thread.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Tumbletile
{
namespace
{

constexpr PixelSize SmallestWindow{.width = 180, .height = 320};
constexpr PixelSize UsualDesktop{.width = 1920, .height = 1080};
constexpr int IconSide = 128;

void StartVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, Application::ProductName().c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL falls back on a driver that shows nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw InvalidOperationException("there is no display to open a window on");
}

/// The kind of event that wakes a window's wait for work that a thread has posted: no event of the player's.
std::atomic<Uint32> wakeEvent = 0;

void WakeForPostedWork()
{
    // One waiting wake ends a wait as well as many. A window whose queue is read only now and then, such as the
    // driver's, which only shows frames, would otherwise keep one for each round of work, hundreds of bytes each.
    const Uint32 type = wakeEvent;
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type) > 0)
        return;
    SDL_Event wake{};
    wake.type = type;
    SDL_PushEvent(&wake);
}

PixelSize DesktopSize()
{
    SDL_Rect bounds;
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : UsualDesktop;
}

}

void Window::Closer::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
    SDL_Quit();
}

Window::Window(std::optional<PixelSize> size)
{
    StartVideo();
    const PixelSize first = size.value_or(WindowSizeFor(DesktopSize()));
    _window.reset(SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   first.width, first.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window)
        throw InvalidOperationException(std::string("cannot open a window: ") + SDL_GetError());

    // The presenter may make the window anew, so it comes before everything that dresses or shows it.
    _presenter = std::make_unique<WindowPresenter>(_window.get());
    SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.width, SmallestWindow.height);
    SDL_ShowWindow(_window.get());
    FitScreen();

    ConnectSystemClipboard();
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // While the window waits for an event, the work that a worker hands back would otherwise wait with it.
    if (wakeEvent == 0)
        wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != static_cast<Uint32>(-1))
        MainThread::SetWaker(WakeForPostedWork);
}

Window::~Window()
{
    MainThread::SetWaker(nullptr);
}

void Window::KeepComposeSequencesIn(const std::string& folder)
{
    constexpr const char* CacheVariable = "XCOMPOSECACHE";
    if (std::getenv(CacheVariable) != nullptr)
        return;
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (!failed)
        setenv(CacheVariable, folder.c_str(), 0);
}

PixelSize Window::UsualSize()
{
    return WindowSizeFor(UsualDesktop);
}

void Window::ShowFatalError(const std::string& text)
{
    // Nothing is left to save, so the signals may end the program while the box waits, and SDL must not catch them.
    QuitSignals::Release();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without video, SDL would first fork this program to look for a dialog program, which a program with threads
    // must not do. With it, the box comes from the display that the game itself would use.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tumbletile", text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct Window::PaintedIcon
{
    std::mutex mutex;
    std::optional<Bitmap> pixels;
};

void Window::ShowIcon()
{
    _icon = std::make_shared<PaintedIcon>();
    Jobs::Enqueue([icon = _icon, sprite = Sprite::Load("icon")] {
        Bitmap pixels = sprite.Rasterize({IconSide, IconSide});
        std::scoped_lock lock(icon->mutex);
        icon->pixels = std::move(pixels);
    });
}

void Window::TakeIcon()
{
    std::optional<Bitmap> icon;
    {
        std::scoped_lock lock(_icon->mutex);
        icon.swap(_icon->pixels);
    }
    if (!icon)
        return;
    _icon.reset();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::WaitForEvent(int milliseconds)
{
    SDL_WaitEventTimeout(nullptr, milliseconds);
    // Before it sleeps, the wait marks the end of a round of polling, ahead of the event that then ends it: the next
    // round would stop at that mark and leave the event, a tap, for the frame after.
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

bool Window::HandleEvents()
{
    if (_icon)
        TakeIcon();
    bool hadEvents = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
    {
        // The posted work runs in the frame, and counts as an event only if it changes something.
        if (event.type == wakeEvent)
            continue;
        hadEvents = true;
        switch (event.type)
        {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _presenter->ForgetTextures();
            DrawAnew();
            break;
        default:
            FeedInput(event, [this](int x, int y) { return ToScreen(x, y); });
        }
    }
    return hadEvents;
}

void Window::Refresh()
{
    if (_minimized || _shownRevision == World::Revision())
        return;
    // Noted first, because drawing may itself ask for another picture.
    _shownRevision = World::Revision();
    _presenter->Present();
}

bool Window::IsSettling()
{
    return _presenter->IsSettling();
}

bool Window::WaitForPictures(std::chrono::steady_clock::time_point deadline)
{
    return _presenter->WaitForPictures(deadline);
}

Bitmap Window::ReadScreen()
{
    return _presenter->ReadScreen();
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        FitScreen();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimized = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _minimized = false;
        ShowAgain();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        ShowAgain();
        break;
    default:
        break;
    }
}

void Window::FitScreen()
{
    const Vector2Int pixels = _presenter->OutputSize();
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    _density = static_cast<float>(pixels.x) / static_cast<float>(std::max(width, 1));
    _viewport = Viewport::Within({.width = pixels.x, .height = pixels.y});
    Screen::SetSize({_viewport.size.width, _viewport.size.height});
    DrawAnew();
}

void Window::DrawAnew()
{
    _shownRevision.reset();
    _presenter->ForgetPicture();
}

void Window::ShowAgain()
{
    _shownRevision.reset();
    _presenter->ShowPictureAgain();
}

Vector2 Window::ToScreen(int x, int y) const
{
    const Vector2 middleOfPixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    return _viewport.ToScreen(middleOfPixel * _density);
}

}
