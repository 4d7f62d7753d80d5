#pragma once

#include "engine/scene/component.h"
#include "metagame/palette/color_palette_asset.h"

#include <functional>

namespace Tumbletile
{

/// Keeps the image on its object in the active palette's colour for a role.
class DEZColorImage : public Component
{
public:
    /// Draws a shaded frame in a colour, which a tint could not do.
    using Painter = std::function<Sprite(Color)>;

    /// Without a painter the image is tinted.
    explicit DEZColorImage(DezColorType color, Painter painter = {}) : _color(color), _painter(std::move(painter)) {}

    /// Coloured once made, so that a screen painted ahead of its first frame is painted in its colours.
    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyColor();

    DezColorType _color;
    Painter _painter;
};

/// Painters of the kit's frames.
namespace Painters
{
DEZColorImage::Painter Glossy(float height);
DEZColorImage::Painter GlossyDisc();
DEZColorImage::Painter Pill(float height);
}

}
