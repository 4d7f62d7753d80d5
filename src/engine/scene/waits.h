#pragma once

#include "runtime/cancellation.h"
#include "runtime/task.h"

// What a coroutine can wait for, on the main thread. Waits end after the frame's `OnUpdate` hooks, in the order they
// began. A canceled token ends its wait there too, by throwing `OperationCanceledException` into the awaiter.

namespace Tumbletile
{

Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});

/// In scaled time, and never shorter than one frame.
Task<> Delay(double seconds, CancellationToken token = {});

/// Goes on while the time scale is zero.
Task<> DelayRealtime(double seconds, CancellationToken token = {});

/// Asks at once, and then in every frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Gives up after that much real time. True when the condition was met.
Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, double seconds, CancellationToken token = {});

/// Ends once the frame has been laid out.
Task<> EndOfFrame();

namespace Detail
{
void ResumeFrameWaits();

/// False when nothing was waiting.
bool ResumeEndOfFrameWaits();

/// How long in real seconds until a wait may end: 0 when one waits for a condition or for frames, infinite when none
/// waits.
double NextDue();

/// How long in real seconds until the first delay ends, whatever else waits: infinite when none does.
double NextDelayDue();
void DropWaits();
}

}
