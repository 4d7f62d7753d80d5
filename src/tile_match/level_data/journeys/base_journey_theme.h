#pragma once

#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"
#include "tile_match/level_data/layered/level_database.h"
#include "tile_match/level_data/tile_type.h"

namespace Tumbletile
{

/// The pictures, colours and title of a journey.
struct ThemeAssets
{
    /// Evenly spaced, from the top down.
    std::vector<Color> backgroundGradient;
    std::vector<Color> levelSelectGradient;
    Sprite top;
    Sprite bottom;
    std::string themeTitle;
    Sprite themePanelIcon;
    Sprite themeButtonIcon;

    void Fields(JsonFields& field);
};

/// A run of layered levels with a look and a name of its own.
class BaseJourneyTheme : public DataAsset
{
public:
    std::string journeyId;
    std::vector<Level> levels;
    std::vector<DatabaseLevelMap> levelsInJourney;
    std::string journeyNameLocalizationKey;
    std::string journeyNameFallback;
    ThemeAssets themeAssets;
    std::vector<TileGroup> groups;
    /// Pictures that replace others of the same name.
    std::vector<std::vector<Sprite>> atlases;

    /// In the player's language.
    std::string JourneyName() const;

    virtual std::string ThemeTitle() const { return themeAssets.themeTitle; }
    virtual const ThemeAssets& GetThemeAssets() const { return themeAssets; }
    virtual std::string GetSetOfThemeDependingOnYear() const { return {}; }

    /// The sprite itself when no atlas has one of its name.
    Sprite GetSpriteFromAtlas(const Sprite& sprite) const;

    /// Takes the rows of a journey of the level database, and drops the levels. A known journey keeps its name.
    void FromDatabase(const DatabaseJourney& databaseJourney, bool existsInProject);

    void Fields(JsonFields& field);
};

}
