#include "engine/host/dozing.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Dozing
{

int QuietFramesAfter(int quietFrames, bool hadEvents, bool changed, bool changedUnforeseen)
{
    if (hadEvents || changedUnforeseen)
        return 0;
    if (changed)
        return 1;
    return std::min(quietFrames + 1, FramesBeforeDozing);
}

std::optional<int> Doze(int quietFrames, double nextChange, double frame)
{
    if (quietFrames <= 0)
        return std::nullopt;
    // Something runs that may change the picture in any frame, though it has not for a while.
    if (nextChange <= 0)
        return quietFrames < FramesBeforeDozing ? std::nullopt : std::optional(DozeMilliseconds);
    // What is due by the next frame comes at the usual rate.
    if (nextChange <= frame)
        return std::nullopt;
    // Waking a little late lets the frame's time reach what is due, which then happens in that frame.
    return static_cast<int>(std::min<double>(DozeMilliseconds, std::ceil(nextChange * 1000)));
}

double NextFrameAfter(double frame, double delayEndsIn, bool early)
{
    // A little later than the end itself, so that the frame's clock, a sum of rounded frame times, has reached it.
    constexpr double Margin = 1e-4;
    return early ? frame : std::min(delayEndsIn + Margin, frame);
}

}
