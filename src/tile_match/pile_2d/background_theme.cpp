#include "tile_match/pile_2d/background_theme.h"

#include "engine/assets/color_json.h"
#include "engine/assets/json_asset.h"
#include "engine/render/sprite_json.h"
#include "metagame/config/game_configuration.h"
#include "metagame/palette/color_palette_asset.h"

namespace Tumbletile
{

namespace
{

struct ThemeRotation
{
    int levelsPerTheme = 1;
    std::vector<std::shared_ptr<BackgroundTheme>> themes;

    void Fields(JsonFields& field)
    {
        field.Required("levelsPerTheme", levelsPerTheme);
        field.Required("themes", themes);
        if (field.IsReading() && (levelsPerTheme < 1 || themes.empty()))
            throw JsonException("expected at least one theme, for at least one level each");
    }
};

}

std::shared_ptr<BackgroundTheme> BackgroundTheme::ForLevel(int levelNumber)
{
    static const auto rotation = Assets::Load<ThemeRotation>("config/tile_match/themes.json");
    const int turn = std::max(levelNumber - 1, 0) / rotation.levelsPerTheme;
    return rotation.themes.at(turn % rotation.themes.size());
}

Ref<ColorPaletteAsset> BackgroundTheme::ColorPalette() const
{
    return _palette.empty() ? GameConfiguration::Get().colorPalette.Get() : ColorPaletteAsset::Named(_palette);
}

void BackgroundTheme::Fields(JsonFields& field)
{
    field.Required("backgroundTexture", _backgroundTexture);
    field.Required("homeTexture", _homeTexture);
    field.Required("themeColor", _themeColor);
    field("palette", _palette);
    if (field.IsReading())
        SetName(_backgroundTexture.Name());
}

}
