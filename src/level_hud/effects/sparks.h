#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// A puff of sparks that flies about `reach` units from the middle of its parent, whenever it is activated or, if it
/// `waits`, whenever it is played. The node converts to `Ref<ParticleEmitter>`.
struct SparkOptions
{
    int count = 14;
    float reach = 160;
    bool waits = false;
};

Ui::Node BuildSparks(Ui::Node parent, const SparkOptions& options = {});

}
