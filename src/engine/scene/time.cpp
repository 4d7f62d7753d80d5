/*
 * Holds the game's clocks, which `Advance` moves on once per call and the other functions read or
 * scale.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace Tumbletile::Time
{
namespace
{

struct FrameClock
{
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaled = 0;
    double realtime = 0;
    int frameCount = 0;
};

constinit FrameClock frameClock;

}

float Delta()
{
    return frameClock.delta;
}

float UnscaledDelta()
{
    return frameClock.unscaledDelta;
}

double Now()
{
    return frameClock.now;
}

double Unscaled()
{
    return frameClock.unscaled;
}

double Realtime()
{
    return frameClock.realtime;
}

int FrameCount()
{
    return frameClock.frameCount;
}

float Scale()
{
    return frameClock.scale;
}

void SetScale(float scale)
{
    // A negative scale becomes 0, which stops `Now` but not `Unscaled`.
    frameClock.scale = std::max(scale, 0.0f);
}

void Advance(float seconds)
{
    // A long frame is cut to `MaxDelta` for both game clocks, while `realtime` gets it in full. At
    // scale 0.5, an uncut 0.02 seconds gives a delta of 0.01.
    frameClock.unscaledDelta = std::min(seconds, MaxDelta);
    frameClock.delta = frameClock.unscaledDelta * frameClock.scale;
    frameClock.now += frameClock.delta;
    frameClock.unscaled += frameClock.unscaledDelta;
    frameClock.realtime += seconds;
    ++frameClock.frameCount;
}

}
