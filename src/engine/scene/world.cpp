/*
 * Runs each frame as a fixed sequence of hooks, waits and phases, and keeps the counters and
 * forecasts that tell whether and when the picture changes. `MarkChanged` raises the first counter
 * at every call, and the second only outside the stretch in which waits, tweens and animations
 * run. `NextChangeIn` takes the earliest of the due waits, the registered forecasts and the next
 * fixed step.
 */
#include "engine/scene/world.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "runtime/main_thread.h"

#include <algorithm>

namespace Tumbletile::World
{
namespace
{

struct Forecast
{
    Lifetime owner;
    std::function<double()> tell;
};

struct State
{
    // `Commit` must stay the last phase, because its number plus one is the size of this array.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Commit) + 1> phases;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quit;
    std::vector<Forecast> forecasts;
    float unsteppedTime = 0;
    /// Whether the last frame that ran fixed steps changed the picture in them: what moves by fixed steps goes on
    /// in the next, though a frame between two steps changes nothing.
    bool stepsChange = false;
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitting = false;
};

constinit std::uint64_t revision = 0;
constinit std::uint64_t unforeseenRevision = 0;
/// Whether what runs now is what keeps time, whose changes `NextChangeIn` told of beforehand.
constinit bool keepingTime = false;

/// Marks the changes made meanwhile as foreseen, however the phase ends.
class KeepingTime
{
public:
    KeepingTime() { keepingTime = true; }
    ~KeepingTime() { keepingTime = false; }
    KeepingTime(const KeepingTime&) = delete;
    KeepingTime& operator=(const KeepingTime&) = delete;
};

State& Shared()
{
    static auto& state = *new State;
    return state;
}

void RunFixedSteps()
{
    float& unstepped = Shared().unsteppedTime;
    const std::uint64_t before = revision;
    bool stepped = false;
    // Time left over carries into the next frame: 0.005 left and a delta of 0.05 run two steps and
    // leave 0.015.
    for (unstepped += Time::Delta(); unstepped >= Time::FixedDelta; unstepped -= Time::FixedDelta, stepped = true)
        Lifecycle::Get().Run(FrameHook::FixedUpdate);
    if (stepped)
        Shared().stepsChange = revision != before;
}

void SettleScene()
{
    // Start hooks and destruction come before layout, so that layout sees what they changed.
    Lifecycle::Get().RunStartHooks();
    Lifecycle::Get().DestroyPending();
    On(FramePhase::Layout).InvokeGuarded();
}

}

void RunFrame(float seconds)
{
    auto& lifecycle = Lifecycle::Get();
    // Time moves first, so that all that follows works with this frame's delta.
    Time::Advance(seconds);
    MainThread::Drain();
    Scenes::RunPendingLoads();
    lifecycle.RunStartHooks();
    On(FramePhase::Input).InvokeGuarded();
    RunFixedSteps();
    lifecycle.Run(FrameHook::Update);
    {
        // The block ends this guard before the late hooks, whose changes must count as unforeseen.
        const KeepingTime keeping;
        Detail::ResumeFrameWaits();
        On(FramePhase::Tweens).InvokeGuarded();
        On(FramePhase::Animation).InvokeGuarded();
    }
    lifecycle.Run(FrameHook::LateUpdate);
    SettleScene();
    // The resumed coroutines may have changed the scene again, so it is settled a second time
    // before the commit.
    if (Detail::ResumeEndOfFrameWaits())
        SettleScene();
    lifecycle.ReleaseMemory();
    On(FramePhase::Commit).InvokeGuarded();
}

Event<>& On(FramePhase phase)
{
    return Shared().phases[static_cast<std::size_t>(phase)];
}

const std::vector<std::shared_ptr<SceneObject>>& Roots()
{
    return Lifecycle::Get().Roots();
}

void MarkChanged()
{
    ++revision;
    if (!keepingTime)
        ++unforeseenRevision;
}

std::uint64_t Revision()
{
    return revision;
}

std::uint64_t UnforeseenRevision()
{
    return unforeseenRevision;
}

// With 0.015 seconds unstepped and a scale of 0.5, the next fixed step is (0.02 - 0.015) / 0.5 =
// 0.01 real seconds away.
double NextChangeIn()
{
    double next = Detail::NextDue();
    auto& forecasts = Shared().forecasts;
    // Dead owners go before any forecast is asked, since a forecast may use its owner.
    std::erase_if(forecasts,
                  [](const Forecast& forecast) { return forecast.owner.IsTracked() && !forecast.owner.IsAlive(); });
    for (const auto& forecast : forecasts)
        next = std::min(next, forecast.tell());
    // Fixed steps count scaled time, which stands still while the scale is zero.
    if (Shared().stepsChange && Time::Scale() > 0)
        next = std::min(next, std::max<double>(Time::FixedDelta - Shared().unsteppedTime, 0) / Time::Scale());
    return std::max(next, 0.0);
}

double NextDelayEndsIn()
{
    return Detail::NextDelayDue();
}

void ForeseeChanges(const Lifetime& owner, std::function<double()> forecast)
{
    Shared().forecasts.push_back({owner, std::move(forecast)});
}

void SetFocus(bool hasFocus)
{
    // The new value is stored before anyone is told, so a hook that asks `HasFocus` sees it, and a
    // nested call with the same value returns at once.
    if (std::exchange(Shared().hasFocus, hasFocus) == hasFocus)
        return;
    Lifecycle::Get().Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
    OnFocusChanged().InvokeGuarded(hasFocus);
}

void SetPaused(bool isPaused)
{
    if (std::exchange(Shared().isPaused, isPaused) == isPaused)
        return;
    Lifecycle::Get().Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    OnPauseChanged().InvokeGuarded(isPaused);
}

void Quit()
{
    if (std::exchange(Shared().isQuitting, true))
        return;
    Lifecycle::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    OnQuit().InvokeGuarded();
}

bool HasFocus()
{
    return Shared().hasFocus;
}

bool IsPaused()
{
    return Shared().isPaused;
}

bool IsQuitting()
{
    return Shared().isQuitting;
}

Event<bool>& OnFocusChanged()
{
    return Shared().focusChanged;
}

Event<bool>& OnPauseChanged()
{
    return Shared().pauseChanged;
}

Event<>& OnQuit()
{
    return Shared().quit;
}

void Shutdown()
{
    // Setting the flag directly skips the quit hooks, and makes a later `Quit` do nothing.
    Shared().isQuitting = true;
    Detail::TaskState::AbandonAll();
    Lifecycle::Get().DestroyAll();
    // Destroying objects can run code that starts new tasks, so tasks are abandoned once more
    // before the waits are dropped.
    Detail::TaskState::AbandonAll();
    Detail::DropWaits();
    MainThread::Discard();
}

}
