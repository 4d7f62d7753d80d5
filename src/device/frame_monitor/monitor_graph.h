#pragma once

#include "engine/ui/graphic.h"

#include <vector>

namespace Tumbletile::Device
{

/// The latest samples as bars, with the newest on the right and the largest at full height.
class MonitorGraph final : public Ui::Graphic
{
public:
    static constexpr std::size_t Capacity = 100;

    void Push(float sample);
    const std::vector<float>& Samples() const { return _samples; }
    float Peak() const;

    void Draw(DrawList& list, const Paint& inherited) override;

private:
    std::vector<float> _samples;
};

}
