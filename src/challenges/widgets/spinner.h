#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Turns its object clockwise, half a turn in each period, while it is enabled.
class AdjustableSpinner : public Component
{
public:
    explicit AdjustableSpinner(float oneCircleDuration = 0.5f) : _oneCircleDuration(oneCircleDuration) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    float _oneCircleDuration;
};

/// The same at the usual speed.
class Spinner final : public AdjustableSpinner
{
};

}
