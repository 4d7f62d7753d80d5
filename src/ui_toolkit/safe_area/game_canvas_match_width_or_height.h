#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Makes the canvas on its object keep its reference width (0) on a phone and its height (1) on a tablet.
class GameCanvasMatchWidthOrHeight final : public Component
{
public:
    explicit GameCanvasMatchWidthOrHeight(float phoneMatch = 0, float tabletMatch = 1)
        : _phoneMatch(phoneMatch), _tabletMatch(tabletMatch)
    {
    }

    void OnCreate() override;

private:
    float _phoneMatch;
    float _tabletMatch;
};

}
