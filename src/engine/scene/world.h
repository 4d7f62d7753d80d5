#pragma once

#include "engine/scene/scene_object.h"
#include "runtime/event.h"

#include <cstdint>
#include <functional>

namespace Tumbletile
{

/// Where the engine's services join a frame. In order: posted work and scene loads, `Input`, the fixed and update
/// hooks, waits, `Tweens`, `Animation`, the late hooks, destruction, `Layout`, the end-of-frame waits, `Commit`.
enum class FramePhase
{
    Input,
    Tweens,
    Animation,
    Layout,
    Commit,
};

/// All scene objects, and the frame that moves them.
namespace World
{

void RunFrame(float seconds);
Event<>& On(FramePhase phase);

const std::vector<std::shared_ptr<SceneObject>>& Roots();

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip)
{
    for (const auto& root : Roots())
        if (root->ActiveSelf() || inactive == Inactive::Include)
            if (auto found = root->GetInChildren<T>(inactive))
                return found;
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> all;
    for (const auto& root : Roots())
        if (root->ActiveSelf() || inactive == Inactive::Include)
            for (auto& found : root->GetAllInChildren<T>(inactive))
                all.push_back(std::move(found));
    return all;
}

/// Says that the picture may differ. While `Revision` stands still, nothing is drawn.
void MarkChanged();
std::uint64_t Revision();
/// Moves with the changes that what keeps time did not make: those of input, hooks, layout and the window. What the
/// waits, tweens and animations change was told beforehand by `NextChangeIn`, which then tells when they next may.
std::uint64_t UnforeseenRevision();

/// How long, in real seconds from the frame just run, until what keeps time (waits, tweens, animations, the next fixed
/// step while the last ones changed the picture, and whatever else says so) may next change the picture: 0 when it may
/// in the next frame, infinite when nothing is due. What changes by other means, such as a hook that counts time
/// itself, is not foreseen.
double NextChangeIn();

/// How long, in real seconds from the frame just run, until the first delay that a coroutine awaits ends, whatever
/// else runs: infinite when none does. A window may start a frame for it before the frame's usual time.
double NextDelayEndsIn();

/// Adds to what `NextChangeIn` asks while `owner` lives: `forecast` tells the same of one service or object. An owner
/// that follows no object (`Lifetime()`) keeps it for the life of the program; a dead owner's is dropped.
void ForeseeChanges(const Lifetime& owner, std::function<double()> forecast);

/// Each tells the components of active objects, and then the event's listeners, but only of a change.
void SetFocus(bool hasFocus);
void SetPaused(bool isPaused);
void Quit();

bool HasFocus();
bool IsPaused();
bool IsQuitting();

Event<bool>& OnFocusChanged();
Event<bool>& OnPauseChanged();
Event<>& OnQuit();

/// Destroys every object and every waiting coroutine. No frame may follow.
void Shutdown();

}
}
