#pragma once

#include "runtime/clock.h"

namespace Tumbletile
{

/// Measures the time since it was started, on the clock's uptime. Until then it reads zero.
class Stopwatch
{
public:
    static Stopwatch StartNew()
    {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    void Start() { _startedAt = _startedAt.value_or(Clock::Uptime()); }

    TimeSpan Elapsed() const { return _startedAt ? Clock::Uptime() - *_startedAt : TimeSpan(); }
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    std::optional<TimeSpan> _startedAt;
};

}
