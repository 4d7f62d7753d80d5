#pragma once

#include "runtime/clock.h"

namespace Tumbletile
{

/// Measures the time that passes while it runs, on the clock's uptime.
class Stopwatch
{
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const;
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const;

private:
    TimeSpan _earlierRuns;
    std::optional<TimeSpan> _startedAt;
};

}
