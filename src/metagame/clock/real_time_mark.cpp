/*
 * Measures elapsed real time in whole seconds.
 */
#include "metagame/clock/real_time_mark.h"

#include "device/time/time_servers.h"

#include <cmath>

namespace Tumbletile
{

void RealTimeMark::Restart()
{
    _mark = Device::TimeServers::Get().RealTime();
}

TimeSpan RealTimeMark::TakeWholeSeconds()
{
    // With the mark at 10.25 and the clock at 13.75, this gives 3 and moves the mark to 13.25,
    // leaving 0.5 for the next call.
    const double elapsed = std::trunc(Device::TimeServers::Get().RealTime() - _mark);
    _mark += elapsed;
    return TimeSpan::FromSeconds(elapsed);
}

}
