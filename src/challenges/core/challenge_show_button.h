#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// A challenge's button on the home or the results screen.
class ChallengeShowButton : public Component
{
public:
    /// It wants a place in its column.
    bool IShouldBeActiveNow() const { return _iShouldBeActiveNow; }

    /// The lowest stands first.
    virtual int GetViewPriority() const = 0;

protected:
    bool _iShouldBeActiveNow = false;
};

}
