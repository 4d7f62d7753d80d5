/*
 * Implements the tween and sequence handles as thin wrappers round one shared Timeline. Setters
 * and controls pass a lambda to Apply, which runs it on an active timeline and returns a handle to
 * the same one, so calls chain and an ended animation is left alone. Value operations go through
 * ActiveValue, and additions to a sequence through Edit, which throws on an empty handle. Copies
 * of a handle share the timeline, so a change through one shows in the others.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_timeline.h"
#include "runtime/exception.h"

namespace Tumbletile
{
namespace
{

/// Null for a sequence, and for a tween that has ended.
std::shared_ptr<ValueTimeline> ActiveValue(const std::shared_ptr<Timeline>& timeline)
{
    return timeline && timeline->IsActive() ? std::dynamic_pointer_cast<ValueTimeline>(timeline) : nullptr;
}

/// Whatever is added to a sequence that has ended ends too, in place of running by itself.
template <class Change>
Sequence Edit(const std::shared_ptr<Timeline>& timeline, const Tween& added, Change change)
{
    if (!timeline)
        throw InvalidOperationException("The sequence is empty: make it with Sequence::Create");
    // The cast is unchecked, so the pointer must be to a SequenceTimeline, as Create makes it.
    if (timeline->IsActive())
        change(static_cast<SequenceTimeline&>(*timeline));
    else
        added.Kill();
    return Sequence(timeline);
}

}

template <class Self>
template <class Change>
Self TweenHandle<Self>::Apply(Change change) const
{
    // A copy, because a callback may assign to this very handle.
    auto timeline = _timeline;
    if (IsActive())
        change(*timeline);
    return Self(std::move(timeline));
}

template <class Self>
Self TweenHandle<Self>::SetEase(Easing easing) const
{
    return Apply([&](Timeline& timeline) { timeline.settings.easing = std::move(easing); });
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float overshoot) const
{
    return SetEase(Easing(ease, overshoot));
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const
{
    // Does not move a part that is already in a sequence, because Insert read the delay when it
    // was added.
    return Apply([&](Timeline& timeline) { timeline.settings.delay = std::max(seconds, 0.0f); });
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const
{
    // An endless part gives its sequence an infinite length, so whatever is appended behind it
    // never comes up.
    return Apply([&](Timeline& timeline) {
        timeline.settings.loops = count;
        timeline.settings.loopType = type;
    });
}

template <class Self>
Self TweenHandle<Self>::SetUnscaled(bool unscaled) const
{
    return Apply([&](Timeline& timeline) { timeline.settings.unscaled = unscaled; });
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) const
{
    return Apply([&](Timeline& timeline) { timeline.settings.autoKill = autoKill; });
}

template <class Self>
Self TweenHandle<Self>::SetOwner(TweenTarget owner) const
{
    return Apply([&](Timeline& timeline) { timeline.settings.owner = std::move(owner); });
}

template <class Self>
Self TweenHandle<Self>::OnStart(Callback callback) const
{
    // Start is raised once in a timeline's life, so a callback added later is not run, not even by
    // Restart.
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Start, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::OnPlay(Callback callback) const
{
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Play, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(Callback callback) const
{
    // While one is listening, an unfinished timeline reports from NextChange that it may change at
    // any moment, even when paused.
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Update, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::OnLoop(Callback callback) const
{
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Loop, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::OnComplete(Callback callback) const
{
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Complete, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::OnKill(Callback callback) const
{
    return Apply([&](Timeline& timeline) { timeline.Listen(Timeline::Moment::Kill, std::move(callback)); });
}

template <class Self>
Self TweenHandle<Self>::Play() const
{
    return Apply([](Timeline& timeline) {
        // A part takes its time from its sequence, which would lose track if the part moved by
        // itself.
        if (!timeline.IsNested())
            timeline.Play();
    });
}

template <class Self>
Self TweenHandle<Self>::Pause() const
{
    return Apply([](Timeline& timeline) {
        if (!timeline.IsNested())
            timeline.Pause();
    });
}

template <class Self>
Self TweenHandle<Self>::Restart() const
{
    return Apply([](Timeline& timeline) {
        if (!timeline.IsNested())
            timeline.Restart();
    });
}

template <class Self>
void TweenHandle<Self>::Complete() const
{
    Apply([](Timeline& timeline) {
        if (!timeline.IsNested())
            timeline.Complete();
    });
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const
{
    Apply([complete](Timeline& timeline) {
        // A part can be killed but not completed. With auto-kill, Complete has already killed the
        // timeline and the second Kill returns at once; an endless one skips completion and stops
        // where it is.
        if (complete && !timeline.IsNested())
            timeline.Complete();
        timeline.Kill();
    });
}

template <class Self>
bool TweenHandle<Self>::IsActive() const
{
    return _timeline && _timeline->IsActive();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const
{
    // Also true during the delay and for a part whose turn has not come.
    return IsActive() && !_timeline->IsPaused() && !_timeline->IsComplete();
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const
{
    // Kill leaves the flag, so a tween that ended by itself still answers true while IsActive is
    // false.
    return _timeline && _timeline->IsComplete();
}

template <class Self>
float TweenHandle<Self>::Duration() const
{
    return _timeline ? static_cast<float>(_timeline->Duration()) : 0;
}

template <class Self>
float TweenHandle<Self>::Elapsed() const
{
    return _timeline ? static_cast<float>(_timeline->Elapsed()) : 0;
}

template <class Self>
float TweenHandle<Self>::Progress() const
{
    return IsComplete() ? 1 : Math::InverseLerp(0, Duration(), Elapsed());
}

template <class Self>
Task<> TweenHandle<Self>::AsTask() const
{
    // A complete one has released its awaiters already, so a new one could wait for good.
    return IsActive() && !IsComplete() ? _timeline->WhenEnded() : CompletedTask();
}

// The member bodies are defined here and not in the header, so another kind of handle needs its
// own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween Tween::From() const
{
    if (const auto value = ActiveValue(_timeline))
        value->TurnRound();
    return *this;
}

Tween Tween::From(TweenValue start) const
{
    if (const auto value = ActiveValue(_timeline))
        value->SetFrom(start);
    return *this;
}

Tween Tween::SetRelative(bool relative) const
{
    if (const auto value = ActiveValue(_timeline))
        value->SetRelative(relative);
    return *this;
}

Sequence Sequence::Create(TweenTarget owner)
{
    auto timeline = std::make_shared<SequenceTimeline>(std::move(owner));
    TweenRunner::Get().Add(timeline);
    return Sequence(std::move(timeline));
}

Sequence Sequence::Append(const Tween& tween) const
{
    return Edit(_timeline, tween, [&](SequenceTimeline& sequence) { sequence.Append(tween._timeline); });
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Edit(_timeline, tween, [&](SequenceTimeline& sequence) { sequence.Join(tween._timeline); });
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    // Leaves the start that Join uses untouched; a negative time counts as 0.
    return Edit(_timeline, tween, [&](SequenceTimeline& sequence) { sequence.Insert(time, tween._timeline); });
}

Sequence Sequence::AppendInterval(float seconds) const
{
    // A Join after this starts with the gap, an Append behind it: at length 2, an interval of 1
    // gives 2 and 3.
    return Edit(_timeline, {}, [&](SequenceTimeline& sequence) { sequence.AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    // The cue has no length, so the next Append gets the same start and runs after it, as equal
    // starts keep their order.
    return Edit(_timeline, {},
                [&](SequenceTimeline& sequence) { sequence.Append(sequence.MakeCue(std::move(callback))); });
}

Sequence Sequence::InsertCallback(float time, Callback callback) const
{
    return Edit(_timeline, {},
                [&](SequenceTimeline& sequence) { sequence.Insert(time, sequence.MakeCue(std::move(callback))); });
}

}
