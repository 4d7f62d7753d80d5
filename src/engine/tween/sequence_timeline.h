#pragma once

#include "engine/tween/timeline.h"

namespace Tumbletile
{

/// A timeline that drives others, each from its own start time.
class SequenceTimeline final : public Timeline
{
public:
    explicit SequenceTimeline(TweenTarget owner) : Timeline(std::move(owner), 0) {}

    void Append(std::shared_ptr<Timeline> timeline);
    void Join(std::shared_ptr<Timeline> timeline);
    void Insert(double time, std::shared_ptr<Timeline> timeline);
    void AppendInterval(double seconds);

    /// A part without a length that runs the callback each time it is passed forwards.
    std::shared_ptr<Timeline> MakeCue(std::function<void()> callback) const;

private:
    struct Part
    {
        std::shared_ptr<Timeline> timeline;
        double start;
        double end;
        bool isEntered = false;
    };

    void Show(double time, int loop, bool notify) override;
    void StartOver() override;
    double NextChangeInLoop(double time) const override;
    std::vector<std::shared_ptr<Timeline>> Release() override;
    void RunParts(double time);
    void RewindParts(double time);

    /// Ordered by start, and among equal starts as they were added.
    std::vector<Part> _parts;
    double _lastAppend = 0;
    double _shownTime = 0;
};

}
