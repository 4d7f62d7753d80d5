/*
 * Loads a level's background sprite and theme colour, both of them required, and passes on the
 * palette that the game configuration holds at the moment of the call.
 */
#include "tile_match/pile_2d/background_theme.h"

#include "engine/assets/color_json.h"
#include "engine/render/sprite_json.h"
#include "metagame/config/game_configuration.h"
#include "metagame/palette/color_palette_asset.h"

namespace Tumbletile
{

Ref<ColorPaletteAsset> BackgroundTheme::ColorPalette() const
{
    return GameConfiguration::Get().colorPalette.Get();
}

void BackgroundTheme::Fields(JsonFields& field)
{
    field.Required("backgroundTexture", _backgroundTexture);
    field.Required("themeColor", _themeColor);
}

}
