/*
 * Keeps one active palette for the whole game and answers lookups from it. The first lookup brings
 * in the configuration's palette if start-up has not done so yet.
 */
#include "metagame/palette/color_palette_controller.h"

#include "metagame/config/game_configuration.h"

namespace Tumbletile::ColorPaletteController
{

namespace
{

Ref<ColorPaletteAsset>& ActiveSlot()
{
    static Ref<ColorPaletteAsset> active;
    return active;
}

const ColorPaletteAsset& Active()
{
    Initialize();
    return *ActiveSlot();
}

}

void Initialize()
{
    // The first scene may already have asked for a colour.
    if (ActiveSlot())
        return;
    ActiveSlot() = *GameConfiguration::Get().colorPalette;
    ActiveSlot()->Initialize();
}

void OverrideColorPalette(Ref<ColorPaletteAsset> activeColorPalette)
{
    // Indexed before it becomes active, and announced last, so that listeners asking for colours
    // at once get the new ones.
    activeColorPalette->Initialize();
    ActiveSlot() = std::move(activeColorPalette);
    OnColorPaletteChanged().Invoke();
}

Event<>& OnColorPaletteChanged()
{
    static Event<> changed;
    return changed;
}

Color GetColor(DezColorType type)
{
    const std::uint32_t rgba = Active().GetColor(type).ToRgba();
    // The low byte is alpha: the fallback magenta is 0xFF00F5FF, which splits into 0xFF00F5 and
    // 255 / 255 = 1.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

ChallengeButtonStyleAssociation GetChallengeButtonStyle(DezButtonStyle style)
{
    return Active().GetChallengeButtonStyle(style);
}

}
