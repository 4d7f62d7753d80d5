#pragma once

#include "engine/scene/component.h"
#include "metagame/palette/color_palette_asset.h"

namespace Tumbletile
{

/// Keeps the image on its object in the active palette's colour for a role.
class DEZColorImage : public Component
{
public:
    explicit DEZColorImage(DezColorType color) : _color(color) {}

    void OnStart() override;

private:
    void ApplyColor();

    DezColorType _color;
};

}
