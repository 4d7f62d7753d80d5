#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Shows one promoted game at a time in an image.
class AFeaturedIconHandler : public Component
{
public:
    /// Goes on to the next game.
    void RefreshIcon();
};

}
