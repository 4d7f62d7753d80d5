/*
 * Reduces the running masks to screen rectangles that do not overlap, so that a renderer can draw
 * once per rectangle without blending a place twice. With no running mask, sprites for the inside
 * get an empty list and those for the outside the whole screen.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/screen.h"
#include "engine/render/transformed_rect.h"
#include "engine/render/visible_change.h"

namespace Tumbletile
{

namespace
{

/// What is left of the parts round the hole.
std::vector<Rect> Without(const std::vector<Rect>& parts, Rect hole)
{
    std::vector<Rect> rest;
    for (const Rect part : parts)
    {
        const Rect cut = part.Intersection(hole);
        if (cut.IsEmpty())
        {
            rest.push_back(part);
            continue;
        }
        // Full-width strips below and above the cut, then the pieces left and right of it: a 2 by
        // 2 hole in the middle of a 10 by 10 part leaves 10 by 4 twice and 4 by 2 twice.
        rest.push_back(Rect::FromMinMax(part.Min(), {part.XMax(), cut.y}));
        rest.push_back(Rect::FromMinMax({part.x, cut.YMax()}, part.Max()));
        rest.push_back(Rect::FromMinMax({part.x, cut.y}, {cut.x, cut.YMax()}));
        rest.push_back(Rect::FromMinMax({cut.XMax(), cut.y}, {part.XMax(), cut.YMax()}));
    }
    std::erase_if(rest, [](Rect part) { return part.IsEmpty(); });
    return rest;
}

}

void SpriteMask::SetArea(Rect area)
{
    ChangeVisible(_area, area);
}

std::vector<Rect> SpriteMask::VisibleParts(MaskInteraction interaction, const Matrix& worldToScreen)
{
    const bool wantsInside = interaction == MaskInteraction::VisibleInsideMask;
    std::vector<Rect> parts;
    if (!wantsInside)
        parts.push_back(Rect::FromMinMax({}, Screen::Size()));
    for (const SpriteMask* mask : InstanceList<SpriteMask>::All())
    {
        if (interaction == MaskInteraction::None || !mask->IsActiveAndEnabled())
            continue;
        const Rect area = TransformedRect(worldToScreen * mask->Owner()->LocalToWorld(), mask->_area);
        // Cutting the area out before adding it keeps the parts apart where masks overlap.
        parts = Without(parts, area);
        if (wantsInside)
            parts.push_back(area);
    }
    return parts;
}

}
