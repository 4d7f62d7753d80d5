#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace Tumbletile
{

/// How a picture is cut through a mask. The quad's texture coordinates, `uv`, are turned into the picture's by
/// `uv * mainTexTilling + mainTexOffset` and into the mask's by `uv * maskTexTilling + maskTexOffset`, v pointing up,
/// as a material's texture offset and tiling would. Outside the picture there is nothing but the outline.
struct MaskCut
{
    Sprite picture;
    /// Its alpha is the shape; its red marks the outline, inside the shape.
    Sprite mask;
    /// The quad's own texture coordinates: for a sprite that is one cell of a mask atlas, that cell.
    Rect uv = {0, 0, 1, 1};
    Vector2 mainTexOffset = {0, 0};
    Vector2 mainTexTilling = {1, 1};
    Vector2 maskTexOffset = {0, 0};
    Vector2 maskTexTilling = {1, 1};
    /// Painted over the outline, as strongly as its alpha says.
    Color outlineColor = Color::Clear();
    /// Tints the picture inside, its alpha included.
    Color innerColor = Color::White();

    friend bool operator==(const MaskCut&, const MaskCut&) = default;
};

/// A picture cut through a mask, painted at the size that it has on the screen. Make it with `MaskedSprite`.
class MaskedPicture final : public Picture
{
public:
    MaskedPicture(Vector2 size, MaskCut cut, Vector2 fewestPixels = {});

    Vector2 FewestPixels() const override { return _fewestPixels; }
    bool PaintsOnAnyThread() const override;
    void PaintTo(cairo_t* canvas) const override;

    /// The cut at that many pixels, the top row first.
    Bitmap Paint(Vector2Int pixels) const;

private:
    MaskCut _cut;
    Vector2 _fewestPixels;
};

/// A sprite of that size, in pixels, that shows the cut, painted with at least `fewestPixels` on the screen. Each call
/// makes a new picture, so keep the result.
Sprite MaskedSprite(Vector2 size, MaskCut cut, Vector2 fewestPixels = {});

}
