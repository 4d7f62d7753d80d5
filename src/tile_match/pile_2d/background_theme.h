#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/level/level_theme.h"

namespace Tumbletile
{

class JsonFields;

/// The background and the colour of a run of levels.
class BackgroundTheme : public DataAsset, public ILevelTheme
{
public:
    /// The themes take turns, a few levels each. Level numbers are counted from 1.
    static std::shared_ptr<BackgroundTheme> ForLevel(int levelNumber);

    Sprite BackgroundTexture() const override { return _backgroundTexture; }
    Sprite HomeBackgroundTexture() const override { return _homeTexture; }
    Color ColorForTheme() const override { return _themeColor; }
    /// The game configuration's, unless the theme names one.
    Ref<ColorPaletteAsset> ColorPalette() const override;

    void Fields(JsonFields& field);

private:
    Sprite _backgroundTexture;
    Sprite _homeTexture;
    Color _themeColor;
    std::string _palette;
};

}
