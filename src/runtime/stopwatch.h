#pragma once

#include "runtime/clock.h"

namespace Tumbletile
{

/// Measures the time while it runs, on the clock's uptime. Until it is first started it reads zero.
class Stopwatch
{
public:
    static Stopwatch StartNew()
    {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    /// Goes on from what it has measured so far.
    void Start()
    {
        if (!_startedAt)
            _startedAt = Clock::Uptime() - _stopped;
    }

    /// Keeps what it has measured.
    void Stop()
    {
        _stopped = Elapsed();
        _startedAt.reset();
    }

    /// Stops, at zero.
    void Reset()
    {
        _startedAt.reset();
        _stopped = {};
    }

    bool IsRunning() const { return _startedAt.has_value(); }

    TimeSpan Elapsed() const { return _startedAt ? Clock::Uptime() - *_startedAt : _stopped; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    std::optional<TimeSpan> _startedAt;
    TimeSpan _stopped;
};

}
