#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace Tumbletile
{

/// Sprites painted over each other into one picture, which then fades as a whole and costs one quad.
class ComposedPicture : public Picture
{
public:
    ComposedPicture(Vector2 size, std::vector<SpriteLayer> layers);

    /// When none of its layers uses the fonts.
    bool PaintsOnAnyThread() const override { return _paintsOnAnyThread; }
    void PaintTo(cairo_t* canvas) const override;

private:
    void PaintLayer(cairo_t* canvas, const SpriteLayer& layer) const;

    std::vector<SpriteLayer> _layers;
    bool _paintsOnAnyThread;
};

}
