#include "metagame/palette/dez_color_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "metagame/palette/color_palette_controller.h"

namespace Tumbletile
{

void DEZColorImage::OnStart()
{
    ApplyColor();
    ColorPaletteController::OnColorPaletteChanged().Add(this, &DEZColorImage::ApplyColor);
}

void DEZColorImage::ApplyColor()
{
    Owner()->Get<Ui::Image>()->SetColor(ColorPaletteController::GetColor(_color));
}

}
