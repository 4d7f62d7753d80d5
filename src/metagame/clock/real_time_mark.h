#pragma once

#include "runtime/time_span.h"

namespace Tumbletile
{

/// Hands out the real time that passes in whole seconds, and keeps the fraction for later.
class RealTimeMark
{
public:
    /// Counts from now.
    void Restart();

    /// What has passed since the last call.
    TimeSpan TakeWholeSeconds();

private:
    double _mark = 0;
};

}
