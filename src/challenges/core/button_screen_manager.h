#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Places the challenges' buttons on the home or the results screen.
class ButtonScreenManager : public Component
{
public:
    /// All challenges have added their buttons.
    void SetIsReady();
};

}
