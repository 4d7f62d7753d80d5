#pragma once

#include "engine/scene/component.h"

namespace Tumbletile::Kit
{

/// A bubble that pops up with a little overshoot and goes away when the player presses anywhere outside it. A view
/// derives from it, fills it, and calls `PopUp` and `PopDown`.
class PopUpBubble : public Component
{
public:
    bool IsOn() const { return _isOn; }

    void OnUpdate() override;

protected:
    void PopUp();
    void PopDown();

    /// A press has begun outside the bubble while it is up.
    virtual void OnPressOutside() = 0;

private:
    bool _isOn = false;
};

}
