#pragma once

#include "runtime/task.h"

namespace Tumbletile
{

/// Something that makes an entrance when the results screen opens.
class IResultsAppearAnimation
{
public:
    virtual ~IResultsAppearAnimation() = default;

    /// The lowest appears first.
    virtual int AppearPriority() const = 0;
    virtual int MillisecondsDelayAfterAppear() const = 0;

    /// Takes the hidden state from which the entrance starts.
    virtual void SetupBeforeResultsAppear() = 0;
    virtual Task<> ResultsAppearAnimation() = 0;
};

}
