#pragma once

#include "runtime/task.h"

// What a challenge's button can do after the home screen or the results screen has opened.
namespace Tumbletile
{

/// An animation that the results screen plays on its own, in order of priority.
class IHomeAsynchronousAnimation
{
public:
    virtual ~IHomeAsynchronousAnimation() = default;

    virtual int AsynchronousPriority() const = 0;
    virtual Task<> AnimateAsynchronous() = 0;
};

/// An animation that plays together with all others of its kind.
class IHomeSynchronousAnimation
{
public:
    virtual ~IHomeSynchronousAnimation() = default;

    virtual Task<> AnimateSynchronous() = 0;
};

/// A button that grants its reward by itself.
class IHomeAutoRewardAnimation
{
public:
    virtual ~IHomeAutoRewardAnimation() = default;

    virtual Task<> AutoAnimateReward() = 0;
};

}
