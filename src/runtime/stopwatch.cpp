/*
 * Adds up running time over any number of starts and stops.
 */
#include "runtime/stopwatch.h"

namespace Tumbletile
{

Stopwatch Stopwatch::StartNew()
{
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start()
{
    _startedAt = _startedAt.value_or(Clock::Uptime());
}

void Stopwatch::Stop()
{
    // Elapsed must be read before the start is cleared, or the current run would be lost.
    _earlierRuns = Elapsed();
    _startedAt.reset();
}

void Stopwatch::Reset()
{
    *this = {};
}

void Stopwatch::Restart()
{
    *this = StartNew();
}

bool Stopwatch::IsRunning() const
{
    return _startedAt.has_value();
}

TimeSpan Stopwatch::Elapsed() const
{
    // With 3 s from earlier runs, started at 10 and now 12, it gives 5.
    return _startedAt ? _earlierRuns + Clock::Uptime() - *_startedAt : _earlierRuns;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond;
}

}
