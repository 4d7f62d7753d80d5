#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_value.h"
#include "runtime/task.h"

#include <functional>
#include <memory>

namespace Tumbletile
{

class Timeline;

enum class LoopType
{
    Restart,
    /// Every second loop runs backwards.
    Yoyo,
    /// Each loop goes on from where the last one ended. A sequence restarts instead.
    Incremental,
};

/// The loop count that never ends.
inline constexpr int Endless = -1;

/// What `Tween` and `Sequence` share. Both are handles, cheap to copy; dropping one does not stop the animation, and
/// every call is harmless on one that is empty or has ended.
///
/// The start rule: a tween or sequence starts by itself at the next tween update, unless it was paused or put into a
/// sequence. One that is built now and played later calls `Pause()` now and `Play()` later.
///
/// Callbacks add up and run in order. None runs once the target or the owner is gone.
template <class Self>
class TweenHandle
{
public:
    using Callback = std::function<void()>;

    /// Out-quad for a tween and linear for a sequence, unless set. Takes an `Ease` or a `Curve`.
    Self SetEase(Easing easing) const;
    Self SetEase(Ease ease, float overshoot) const;

    /// A wait before the first loop.
    Self SetDelay(float seconds) const;

    /// The count includes the first run; it may be `Endless`.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Runs on real time, so also while the game is paused.
    Self SetUnscaled(bool unscaled = true) const;

    /// When off, it outlives its completion and can be restarted.
    Self SetAutoKill(bool autoKill) const;

    /// Ends it with this object as well as with its target. For callbacks that capture `this` of an object which
    /// may go before the target does.
    Self SetOwner(TweenTarget owner) const;

    /// Once, after the delay and before the start value is read.
    Self OnStart(Callback callback) const;

    /// Right after the start, and again whenever it resumes or restarts.
    Self OnPlay(Callback callback) const;
    Self OnUpdate(Callback callback) const;

    /// At the end of each loop.
    Self OnLoop(Callback callback) const;
    Self OnComplete(Callback callback) const;

    /// When it is killed, which also follows its completion.
    Self OnKill(Callback callback) const;

    /// These four do nothing inside a sequence, which drives its parts whether they were paused or not.
    Self Play() const;
    Self Pause() const;
    Self Restart() const;

    /// Jumps to the end inside the call, running the callbacks on the way. An endless one has no end to jump to.
    void Complete() const;

    /// Stops it where it is, or completes it first.
    void Kill(bool complete = false) const;

    /// It exists and has not been killed; it may be paused.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    /// Active, and neither paused nor complete.
    bool IsPlaying() const;
    bool IsComplete() const;

    /// In seconds, with all loops and without the delay.
    float Duration() const;
    float Elapsed() const;

    /// Elapsed over duration, in 0..1.
    float Progress() const;

    /// Ends when it completes, is killed or loses its target. Awaiting does not play a paused one.
    Task<> AsTask() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    std::shared_ptr<Timeline> _timeline;

private:
    template <class Change>
    Self Apply(Change change) const;
};

/// A handle to one animation, made by the functions in `Tweens`. A `Sequence` converts to it.
class Tween : public TweenHandle<Tween>
{
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : TweenHandle(std::move(timeline)) {}

    /// Turns it round: jumps to the given end value now and animates back to the present value.
    Tween From() const;

    /// Jumps to this value now and animates from it. Without either, the start value is read when the tween starts.
    Tween From(TweenValue start) const;

    /// Takes the given end value as an offset from the start. Call it before `From`.
    Tween SetRelative(bool relative = true) const;

private:
    friend class Sequence;
};

/// A handle to a timeline of tweens, other sequences and callbacks. Give each its settings before adding it.
/// A part whose target is gone is skipped, and the rest goes on.
class Sequence : public TweenHandle<Sequence>
{
public:
    /// An empty handle, to which nothing can be added. `Create` makes a sequence.
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Timeline> timeline) : TweenHandle(std::move(timeline)) {}

    /// The sequence ends with its owner, usually `this`.
    static Sequence Create(TweenTarget owner);

    /// Starts it when everything added so far has ended.
    Sequence Append(const Tween& tween) const;

    /// Starts it together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;

    Sequence AppendInterval(float seconds) const;

    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;

    operator Tween() const { return Tween(_timeline); }
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}
