#pragma once

#include <optional>

namespace Tumbletile::Dozing
{

/// After so many frames without a change or an event, frames come further apart until there is one, whatever runs.
/// A clock that ticks each second wakes the full rate each time, so the count is kept small.
constexpr int FramesBeforeDozing = 6;

/// Ten frames a second while dozing keep within a tenth of a second what nothing foresees; an event, or work posted to
/// the main thread, ends the doze at once.
constexpr int DozeMilliseconds = 100;

/// What `quietFrames` becomes after a frame, given whether it had input events, changed the picture, and made changes
/// that what keeps time had not foreseen (`World::UnforeseenRevision`). A frame whose changes were all foreseen counts
/// as the first quiet one: what keeps time has told when it next changes something, so the window may rest until then
/// at once, instead of after one more frame that changes nothing.
int QuietFramesAfter(int quietFrames, bool hadEvents, bool changed, bool changedUnforeseen);

/// How long a window waits for an event before its next frame, in milliseconds, after `quietFrames` frames in a row
/// with neither a change nor an event, when what keeps time may next change the picture in `nextChange` seconds
/// (`World::NextChangeIn`) and a frame at the usual rate lasts `frame` seconds: none when the next frame comes at that
/// rate. A frame that changes nothing while nothing is due for longer than a frame dozes at once, and wakes in time
/// for what is due.
std::optional<int> Doze(int quietFrames, double nextChange, double frame);

/// When the next frame starts, in seconds after the last one began, when a frame at the usual rate lasts `frame`
/// seconds and the first delay that a coroutine awaits ends in `delayEndsIn` (`World::NextDelayEndsIn`): at the usual
/// rate, or as that delay ends where that is sooner, so that what awaits it goes on then and not at the next frame's
/// time. A frame that came so, `early`, is followed at the usual rate, so that delays that end one after another bring
/// at most one frame more for each frame at the usual rate; a still screen, which dozes until what is due, gets no
/// more frames for it.
double NextFrameAfter(double frame, double delayEndsIn, bool early);

}
