/*
 * Watches the main thread from a second thread and writes a report when frames stop coming. Hooks
 * on the world update a frame counter and a pause flag, and the watching thread looks at both at
 * fixed intervals. It reads the options and the callback without a lock, so InitAnr and
 * InvokeProxyCB come before Enable. Exit stops the thread and waits for it.
 */
#include "device/settings.h"
#include "device/watchdog/watchdog.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "runtime/exception.h"
#include "runtime/json.h"
#include "runtime/log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace Tumbletile::Device
{

namespace
{

using Milliseconds = std::chrono::milliseconds;

constexpr Milliseconds ShortestInterval(10);
constexpr Milliseconds DefaultTimeout(5000);
constexpr std::size_t MaxReportBytes = 64 << 10;

/// A thread that counts the frames. It adds a line of JSON to its report for each hang, until it has used up its
/// restarts. A paused game gets no frames, as an app in the background draws none, and that is no hang.
class LocalWatchdog : public Watchdog
{
public:
    LocalWatchdog()
    {
        // The hooks share ownership of the counter and the flag instead of holding this object, so
        // they may outlive it.
        World::On(FramePhase::Input).Add([frames = _frames] { ++*frames; });
        World::OnPauseChanged().Add([paused = _paused](bool isPaused) { *paused = isPaused; });
        World::OnQuit().Add([] { Watchdog::Get().Exit(); });
    }

    void InitAnr(Options options) override
    {
        if (Settings::IsOn("watchdog_fails"))
            throw InvalidOperationException("The watchdog plug-in is missing.");
        // The old thread reads _options, so it has to be gone before they change.
        Exit();
        _options = std::move(options);
    }

    void InvokeProxyCB(std::function<void()> callback) override { _onHang = std::move(callback); }

    void Enable(int watchdogMode) override
    {
        _thread = std::jthread([this, watchdogMode](std::stop_token stop) { Watch(stop, watchdogMode); });
    }

    // Assigning an empty jthread requests a stop and joins. The hang callback must not call this,
    // as its thread can't join itself.
    void Exit() override { _thread = {}; }
    void CreateANR() override { _isTest = true; }

private:
    void Watch(const std::stop_token& stop, int mode)
    {
        if (!Sleep(stop, Milliseconds(_options.startDelay)))
            return;
        std::optional<std::uint64_t> hungFrame;
        // With restartCount 2 and extraReportCount 1 this waits for three hangs, reports the first
        // two and runs the callback after all three.
        for (int hang = 0; hang <= _options.restartCount; ++hang)
        {
            hungFrame = WaitForHang(stop, hungFrame);
            if (!hungFrame)
                return;
            if (hang <= _options.extraReportCount)
                Guarded([&] { Report(*hungFrame, mode); });
            if (_onHang)
                Guarded(_onHang);
        }
    }

    /// The frame at which the main thread stands still, other than the one already reported. Nothing once stopped.
    std::optional<std::uint64_t> WaitForHang(const std::stop_token& stop, std::optional<std::uint64_t> reported)
    {
        const Milliseconds interval = std::max(Milliseconds(_options.checkInterval), ShortestInterval);
        std::uint64_t frame = *_frames;
        Milliseconds stalled(0);
        while (Sleep(stop, interval))
        {
            // Counting looks, not reading a clock, keeps a suspended computer from passing for a hang.
            stalled = frame == *_frames && !*_paused ? stalled + interval : Milliseconds(0);
            frame = *_frames;
            // A hang that goes on keeps its frame number, so it isn't returned twice. Before the
            // first hang, reported is empty and differs from every number.
            if (stalled >= Timeout() && frame != reported)
                return frame;
        }
        return std::nullopt;
    }

    Milliseconds Timeout() const
    {
        return _options.timeoutCheckDuration > 0 ? Milliseconds(_options.timeoutCheckDuration) : DefaultTimeout;
    }

    bool Sleep(const std::stop_token& stop, Milliseconds duration)
    {
        std::unique_lock lock(_mutex);
        // The predicate stays false, so a spurious wake-up doesn't cut the wait short; a stop
        // request does.
        _wake.wait_for(lock, stop, duration, [] { return false; });
        return !stop.stop_requested();
    }

    void Report(std::uint64_t frame, int mode)
    {
        // stalled_ms is the limit that was reached, not the hang's full length. Reading the test
        // mark clears it, so one report carries it.
        const Json report = Json::Object({
            {"version", _options.reportVersion},
            {"frame", frame},
            {"stalled_ms", Timeout().count()},
            {"test", _isTest.exchange(false)},
            {"mode", mode},
            {"flags", _options.controlFlags},
        });
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        const std::string name = _options.reportPath.substr(_options.reportPath.rfind('/') + 1);
        DataFolder::Append(name, report.ToString() + "\n", MaxReportBytes);
        Log::Error("The main thread is not responding; see " + name);
    }

    std::shared_ptr<std::atomic<std::uint64_t>> _frames = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<std::atomic<bool>> _paused = std::make_shared<std::atomic<bool>>(World::IsPaused());
    Options _options = {};
    std::function<void()> _onHang;
    std::atomic<bool> _isTest = false;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    // Declared last, so destroyed first: the thread is joined while the members it uses still
    // exist.
    std::jthread _thread;
};

}

std::unique_ptr<Watchdog> Watchdog::MakeLocal()
{
    return std::make_unique<LocalWatchdog>();
}

}
