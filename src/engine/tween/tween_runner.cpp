/*
 * Keeps a list of shared timelines and moves them on in the tween phase of each frame. Timelines
 * join through Add; Update advances those that are not nested, then drops the nested and the
 * killed. NextChange tells the world how long nothing here is due to change.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

TweenRunner& TweenRunner::Get()
{
    static TweenRunner runner;
    return runner;
}

TweenRunner::TweenRunner()
{
    World::On(FramePhase::Tweens).Add(this, &TweenRunner::Update);
    World::ForeseeChanges(Lifetime(), [this] { return NextChange(); });
}

TweenRunner::~TweenRunner()
{
    // A callback often holds the handle of its own timeline.
    for (const auto& timeline : std::exchange(_timelines, {}))
        timeline->Abandon();
}

void TweenRunner::Add(std::shared_ptr<Timeline> timeline)
{
    _timelines.push_back(std::move(timeline));
}

std::vector<std::shared_ptr<Timeline>> TweenRunner::Of(const TweenTarget& target) const
{
    // The result holds shared pointers of its own, so a caller may kill what it finds while the
    // runner's list changes.
    std::vector<std::shared_ptr<Timeline>> found;
    for (const auto& timeline : _timelines)
    {
        if (!timeline->IsNested() && timeline->IsActive() && timeline->BelongsTo(target))
            found.push_back(timeline);
    }
    return found;
}

double TweenRunner::NextChange() const
{
    double next = std::numeric_limits<double>::infinity();
    for (const auto& timeline : _timelines)
    {
        if (timeline->IsNested())
            continue;
        const double own = timeline->NextChange();
        if (own == 0)
            return 0;
        // Scaled time stands still while the scale is zero.
        const float scale = timeline->settings.unscaled ? 1 : Time::Scale();
        // Turns the timeline's seconds into real ones: 2 seconds at scale 0.5 are 4 real seconds
        // away.
        if (scale > 0)
            next = std::min(next, own / scale);
    }
    return next;
}

void TweenRunner::Update()
{
    // What the callbacks add waits for the next frame.
    const std::size_t count = _timelines.size();
    // Goes by index because an Add from a callback may reallocate the vector. Erasing waits until
    // after the loop, so the first `count` entries stay in place.
    for (std::size_t index = 0; index < count; ++index)
    {
        Timeline& timeline = *_timelines[index];
        if (!timeline.IsNested())
            timeline.Advance(timeline.settings.unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    std::erase_if(_timelines, [](const auto& timeline) { return timeline->IsKilled() || timeline->IsNested(); });
}

}
