#include "engine/host/run_in_window.h"

#include "engine/assets/asset_files.h"
#include "engine/audio/audio.h"
#include "engine/host/dozing.h"
#include "engine/host/launch.h"
#include "engine/host/quit_signals.h"
#include "engine/host/viewport.h"
#include "engine/host/window.h"
#include "engine/render/painted_ahead.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/text_shaper.h"
#include "runtime/uncaught.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace Tumbletile
{
namespace
{

using SteadyClock = std::chrono::steady_clock;

constexpr int UsualFrameRate = 60;
/// How long a minimised game waits at most for the event that restores it, so that a signal to quit is seen in time.
constexpr int NapWhileMinimizedMilliseconds = 100;

/// Holds the frames to the target rate, and measures the time between them.
class FramePacer
{
public:
    /// The length of a frame at the target rate.
    static double FrameSeconds() { return 1.0 / Rate(); }

    float BeginFrame()
    {
        const auto now = SteadyClock::now();
        return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    }

    /// When the next frame is due. Where drawing has already waited for the display, that is now.
    SteadyClock::time_point NextFrame() const
    {
        return std::max(_nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / Rate(), SteadyClock::now());
    }

    /// Until the next frame is due, or sooner, as a delay that ends in `delayEndsIn` seconds from the start of the
    /// last frame ends (`Dozing::NextFrameAfter`). The frame after that comes a whole frame later.
    void SleepUntilNextFrame(double delayEndsIn)
    {
        const std::chrono::duration<double> after(Dozing::NextFrameAfter(FrameSeconds(), delayEndsIn, _early));
        const auto atDelay =
            std::max(_lastFrame + std::chrono::duration_cast<SteadyClock::duration>(after), SteadyClock::now());
        const auto usual = NextFrame();
        _early = atDelay < usual;
        _nextFrame = std::min(usual, atDelay);
        std::this_thread::sleep_until(_nextFrame);
    }

    /// The frame after the next is a whole frame after now.
    void StartNow() { _nextFrame = SteadyClock::now(); }

private:
    static int Rate() { return Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : UsualFrameRate; }

    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _nextFrame = _lastFrame;
    /// Whether the last frame came before its time, as a delay ended.
    bool _early = false;
};

/// A minimised game is a phone's app in the background: paused, and given no frames.
void FollowWindow(Launch& launch, const Window& window)
{
    if (window.IsMinimized())
        launch.SetFocused(false);
    launch.SetPaused(window.IsMinimized());
    if (!window.IsMinimized())
        launch.SetFocused(window.HasFocus());
}

/// Lays out and shows what there is, before any frame runs.
void ShowAtOnce(Window& window)
{
    World::On(FramePhase::Layout).InvokeGuarded();
    Guarded([&] { window.Refresh(); });
}

void RunFrames(Launch& launch, Window& window)
{
    FramePacer pacer;
    int quietFrames = 0;
    while (!window.WasClosed() && !QuitSignals::Received())
    {
        const std::uint64_t revision = World::Revision();
        const std::uint64_t unforeseen = World::UnforeseenRevision();
        const bool hadEvents = window.HandleEvents();
        FollowWindow(launch, window);
        if (World::IsPaused())
        {
            window.WaitForEvent(NapWhileMinimizedMilliseconds);
            continue;
        }
        // The first frame after a pause spans it, so that real time does not stand still meanwhile.
        World::RunFrame(pacer.BeginFrame());
        Guarded([&] { window.Refresh(); });
        quietFrames = Dozing::QuietFramesAfter(quietFrames, hadEvents, World::Revision() != revision,
                                               World::UnforeseenRevision() != unforeseen);
        // A scene that waits to load makes the next frame a long one anyway: at the start, the home scene waits for
        // the frame after the splash screen's first, and the rest of that frame's time would only hold it up. A frame
        // kept back for its new pictures shows as soon as the workers have painted them, as the home screen after the
        // splash screen.
        if (Scenes::HasPendingLoads() || (window.IsSettling() && window.WaitForPictures(pacer.NextFrame())))
        {
            pacer.StartNow();
            continue;
        }
        if (const auto doze = Dozing::Doze(quietFrames, World::NextChangeIn(), FramePacer::FrameSeconds()))
            window.WaitForEvent(*doze);
        pacer.SleepUntilNextFrame(World::NextDelayEndsIn());
    }
}

}

void RunInWindow(const LaunchOptions& options, const Startup& startup)
{
    Window::KeepComposeSequencesIn((std::filesystem::path(options.dataPath) / "cache" / "compose").string());
    QuitSignals::Catch();
    if (AssetFiles::Root().empty() || !AssetFiles::Exists("art/icon.svg"))
        throw IOException("the game's assets folder is missing");

    // A window asked for at a size mostly comes out that size, and one whose size is left to the desktop, the size
    // that it asks for on a usual desktop. So the first picture is laid out for that size and its pictures are painted
    // on the workers while the preference store opens, SDL's video starts and the window is made. A window of another
    // size paints anew.
    const Viewport expected = Viewport::Within(options.size.value_or(Window::UsualSize()));
    PaintedAhead::SetEnabled(true);
    PaintedAhead::Batch firstPicture = 0;
    const auto beforePrefs = [&] {
        // The first picture has no letters, and loading the fonts meanwhile would take a core from its painting.
        if (!startup.firstPicture)
            TextShaper::StartLoadingFonts();
        else
        {
            Screen::SetSize({expected.size.width, expected.size.height});
            Guarded(startup.firstPicture);
            World::On(FramePhase::Layout).InvokeGuarded();
            Guarded([&] { firstPicture = PaintedAhead::PaintFrame(); });
        }
    };
    Launch launch(options, beforePrefs, Launch::PrefsOpening::UntilStart);
    Window window(options.size);
    // The start-up hooks do much that the first picture does not show.
    if (startup.firstPicture)
    {
        // What is still being painted for another size would only hold up the workers.
        if (Screen::Width() != expected.size.width || Screen::Height() != expected.size.height)
            PaintedAhead::StopUnfinished();
        ShowAtOnce(window);
        PaintedAhead::Forget(firstPicture);
        TextShaper::StartLoadingFonts();
    }
    launch.Start(startup);
    // The first frame starts most of the program, so the player gets a picture before it, and before the icon. One who
    // has the first picture already has that: the first scene shows it again.
    if (!startup.firstPicture)
        ShowAtOnce(window);
    Guarded([&] { window.ShowIcon(); });
    Audio::OpenDevice();
    RunFrames(launch, window);

    const bool saved = launch.Quit();
    Audio::CloseDevice();
    if (!saved)
        throw IOException("the latest progress could not be saved in " + Application::DataPath());
}

}
