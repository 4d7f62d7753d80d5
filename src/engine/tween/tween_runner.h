#pragma once

#include "engine/tween/tween_target.h"

#include <memory>
#include <vector>

namespace Tumbletile
{

class Timeline;

/// Owns the timelines that are in no sequence and advances them once a frame, oldest first.
class TweenRunner
{
public:
    static TweenRunner& Get();

    void Add(std::shared_ptr<Timeline> timeline);
    std::vector<std::shared_ptr<Timeline>> Of(const TweenTarget& target) const;

private:
    TweenRunner();
    ~TweenRunner();

    void Update();
    /// How long in real seconds until one of its timelines may next change something.
    double NextChange() const;

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}
