#pragma once

#include "runtime/event.h"

namespace Tumbletile
{

/// The owner of a level timer, as that timer sees it.
class IFrameDeltaTimeProvider
{
public:
    virtual ~IFrameDeltaTimeProvider() = default;

    /// A playing timer listens here. An owner that calls `Tick` itself leaves it unraised.
    Event<float> OnUpdateEvent;
};

}
