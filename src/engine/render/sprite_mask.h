#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/instance_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// How a sprite reacts to the active masks.
enum class MaskInteraction
{
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
};

/// A rectangle of the world that sprites can be shown only inside of, or only outside of. It stays upright on the
/// screen.
class SpriteMask : public Component
{
public:
    /// In its object's space; a unit square round the origin at first.
    Rect Area() const { return _area; }
    void SetArea(Rect area);

    /// Takes the sprite's rectangle as its area.
    void SetSprite(const Sprite& sprite) { SetArea(sprite.LocalRect()); }

    /// The parts of the screen where such a sprite shows, none overlapping another.
    static std::vector<Rect> VisibleParts(MaskInteraction interaction, const Matrix& worldToScreen);

private:
    InstanceList<SpriteMask> _instance{this};
    Rect _area = {-0.5f, -0.5f, 1, 1};
};

}
