/*
 * Plays child timelines at their own start times inside one loop. Append, Join and Insert place
 * parts in a list sorted by start and stretch the loop; the base class then calls Show, which
 * compares the time with the last one shown and either runs parts forwards in start order or
 * rewinds them in reverse.
 */
#include "engine/tween/sequence_timeline.h"

#include "runtime/exception.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Tumbletile
{
namespace
{

constexpr double BeforeEverything = -1;

}

void SequenceTimeline::Append(std::shared_ptr<Timeline> timeline)
{
    // Join reads this start: after a 3 second Append to a 2 second sequence the length is 5, but a
    // Join still starts at 2.
    _lastAppend = _loopDuration;
    Join(std::move(timeline));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> timeline)
{
    Insert(_lastAppend, std::move(timeline));
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> timeline)
{
    if (!timeline || !timeline->IsActive())
        return;
    if (timeline->IsNested() || timeline.get() == this)
        throw InvalidOperationException("A tween can be part of one other sequence only");

    timeline->MarkNested();
    // The delay of a part is built into its start and fixed here: time 1, delay 0.5 and length 2
    // give 1.5 to 3.5.
    const double start = std::max(time, 0.0) + timeline->settings.delay;
    const double end = start + timeline->Duration();
    _loopDuration = std::max(_loopDuration, end);
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {std::move(timeline), start, end});
}

void SequenceTimeline::AppendInterval(double seconds)
{
    _lastAppend = _loopDuration;
    _loopDuration += std::max(seconds, 0.0);
}

std::shared_ptr<Timeline> SequenceTimeline::MakeCue(std::function<void()> callback) const
{
    auto cue = std::make_shared<SequenceTimeline>(settings.target);
    cue->Listen(Moment::Complete, std::move(callback));
    return cue;
}

void SequenceTimeline::Show(double time, int, bool notify)
{
    // Clamped so that an overshooting curve stays within the loop.
    if (settings.easing && _loopDuration > 0 && std::isfinite(_loopDuration))
        time = _loopDuration * Math::Clamp01(settings.easing->Evaluate(float(time / _loopDuration)));

    // A silent return to 0 goes through StartOver, because RewindParts(0) would leave parts that
    // start at 0 entered.
    if (!notify && time == 0)
        StartOver();
    else if (time < std::exchange(_shownTime, time) || !notify)
        RewindParts(time);
    else
        RunParts(time);
}

void SequenceTimeline::StartOver()
{
    _shownTime = 0;
    RewindParts(BeforeEverything);
}

double SequenceTimeline::NextChangeInLoop(double time) const
{
    // An eased sequence shows its parts at other times than its own.
    if (settings.easing)
        return 0;
    double next = std::numeric_limits<double>::infinity();
    for (const Part& part : _parts)
    {
        // The parts are in the order of their starts.
        if (part.start > time)
            return std::min(next, part.start - time);
        next = std::min(next, part.timeline->NextChange());
    }
    return next;
}

// Both loops go by index and hold their part, because a callback or setter may add parts or release them all.
void SequenceTimeline::RunParts(double time)
{
    const unsigned revision = Revision();
    for (std::size_t index = 0; !Interrupted(revision) && index < _parts.size(); ++index)
    {
        if (_parts[index].start > time)
            return;
        // Set before the part runs, since its callbacks may change the list and make the index
        // stale.
        _parts[index].isEntered = true;
        const Part part = _parts[index];
        // A part that a long frame has passed gets its exact length, so it completes despite
        // rounding.
        part.timeline->RunTo(time >= part.end ? part.timeline->Duration() : time - part.start);
    }
}

void SequenceTimeline::RewindParts(double time)
{
    const unsigned revision = Revision();
    for (std::size_t index = _parts.size(); !Interrupted(revision) && index-- > 0;)
    {
        // Later parts go first, so where two move the same property the earlier one has the last
        // word.
        const Part part = _parts[index];
        if (!part.isEntered || time >= part.end)
            continue;
        _parts[index].isEntered = time >= part.start;
        part.timeline->RewindTo(time - part.start);
    }
}

std::vector<std::shared_ptr<Timeline>> SequenceTimeline::Release()
{
    std::vector<std::shared_ptr<Timeline>> timelines;
    for (Part& part : std::exchange(_parts, {}))
        timelines.push_back(std::move(part.timeline));
    return timelines;
}

}
