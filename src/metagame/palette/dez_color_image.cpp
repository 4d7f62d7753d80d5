/*
 * Colours an image from the active palette when it is created, again when it starts, and then at
 * each palette change. A painter draws a new sprite in the colour, and the factories at the end
 * return painters that carry their height with them.
 */
#include "metagame/palette/dez_color_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "kit/frames.h"
#include "metagame/palette/color_palette_controller.h"

namespace Tumbletile
{

void DEZColorImage::OnCreate()
{
    ApplyColor();
}

void DEZColorImage::OnStart()
{
    // The palette may have changed since creation, while this object was not yet listening.
    ApplyColor();
    ColorPaletteController::OnColorPaletteChanged().Add(this, &DEZColorImage::ApplyColor);
}

void DEZColorImage::ApplyColor()
{
    const auto image = Owner()->Get<Ui::Image>();
    const Color color = ColorPaletteController::GetColor(_color);
    if (_painter)
        image->SetSprite(_painter(color));
    else
        image->SetColor(color);
}

DEZColorImage::Painter Painters::Glossy(float height)
{
    return [height](Color color) { return Kit::Frames::Glossy(Kit::ShadesAround(color), height); };
}

DEZColorImage::Painter Painters::GlossyDisc()
{
    return [](Color color) { return Kit::Frames::GlossyDisc(Kit::ShadesAround(color)); };
}

DEZColorImage::Painter Painters::Pill(float height)
{
    return [height](Color color) { return Kit::Frames::Pill(height, color); };
}

}
