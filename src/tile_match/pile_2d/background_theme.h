#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/level/level_theme.h"

namespace Tumbletile
{

class JsonFields;

/// The background and the colour that the tile game's data hub hands out with every level.
class BackgroundTheme : public DataAsset, public ILevelTheme
{
public:
    Sprite BackgroundTexture() const override { return _backgroundTexture; }
    Color ColorForTheme() const override { return _themeColor; }
    /// The game configuration's: the theme has none of its own.
    Ref<ColorPaletteAsset> ColorPalette() const override;

    void Fields(JsonFields& field);

private:
    Sprite _backgroundTexture;
    Color _themeColor;
};

}
