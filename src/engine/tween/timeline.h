#pragma once

#include "engine/tween/tween.h"

#include <array>
#include <optional>
#include <vector>

namespace Tumbletile
{

/// The clock, loops and callbacks behind a tween handle. The tween runner drives it, or the sequence that holds it.
/// Any callback may kill, complete or restart any timeline, so whoever runs one checks `Interrupted` afterwards.
class Timeline
{
public:
    enum class Moment
    {
        Start,
        Play,
        Update,
        Loop,
        Complete,
        Kill,
    };

    struct Settings
    {
        TweenTarget target = {};
        TweenTarget owner = {};
        std::optional<Easing> easing = {};
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool autoKill = true;
    };

    Settings settings;

    Timeline(TweenTarget target, double loopDuration);
    virtual ~Timeline() = default;

    void Listen(Moment moment, std::function<void()> callback);
    Task<> WhenEnded();

    /// One frame of a timeline that is in no sequence.
    void Advance(float seconds);
    void Play();
    void Pause();
    void Restart();
    void Complete();
    void Kill();

    /// Goes forwards to a time that counts all loops and not the delay, and runs the callbacks on the way.
    void RunTo(double time);

    /// Goes backwards, without callbacks.
    void RewindTo(double time);

    /// Drops callbacks and awaiters without running them. For the end of the program.
    void Abandon();

    void MarkNested() { _isNested = true; }
    bool IsNested() const { return _isNested; }
    bool IsKilled() const { return _isKilled; }
    bool IsActive() const { return !_isKilled && !IsOrphaned(); }
    bool IsPaused() const { return _isPaused && !_isNested; }
    bool IsComplete() const { return _isComplete; }
    bool BelongsTo(const TweenTarget& target) const;

    double Duration() const;
    double Elapsed() const { return _elapsed; }

    /// How long in its own time, unscaled, until it may next change what it shows or call back: 0 when it may at any
    /// moment, infinite when it waits for someone to move it.
    double NextChange() const;

protected:
    /// Runs once, before the first `Show`.
    virtual void Begin() {}

    /// Shows a time within one loop. Callbacks of parts run only when `notify` is set.
    virtual void Show(double time, int loop, bool notify) = 0;

    /// Prepares a loop that starts over.
    virtual void StartOver() {}

    /// After showing that time of a loop, going forwards, how long until it may next show something else: at once,
    /// unless it knows better.
    virtual double NextChangeInLoop(double) const { return 0; }

    /// The parts that end when this does.
    virtual std::vector<std::shared_ptr<Timeline>> Release() = 0;

    /// Changes whenever the timeline is moved or killed.
    unsigned Revision() const { return _revision; }
    bool Interrupted(unsigned revision) const { return _revision != revision; }

    double _loopDuration;

private:
    bool IsOrphaned() const { return settings.target.IsGone() || settings.owner.IsGone(); }
    bool EndIfOrphaned();
    bool Enter(unsigned revision);
    bool CloseLoopsBefore(int loop, unsigned revision);
    void Finish(unsigned revision);
    int LoopAt(double time) const;
    double TimeInLoop(double time) const;
    void ShowInLoop(double time, bool notify);
    void Raise(Moment moment);
    void ReleaseAwaiters();

    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(Moment::Kill) + 1> _callbacks;
    std::vector<TaskSource<void>> _awaiters;
    double _waited = 0;
    double _elapsed = 0;
    int _loop = 0;
    unsigned _revision = 0;
    bool _hasStarted = false;
    bool _hasBegun = false;
    bool _isRunning = false;
    bool _isPaused = false;
    bool _isNested = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

}
