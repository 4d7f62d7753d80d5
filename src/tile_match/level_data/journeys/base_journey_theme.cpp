/*
 * Gives a journey its name, its pictures and its stored form. The name goes through the
 * localization with a fallback text, and a sprite is swapped for the one of its name in the
 * atlases. FromDatabase refills a theme with rows, after which its levels are empty until they are
 * set again.
 */
#include "tile_match/level_data/journeys/base_journey_theme.h"

#include "engine/assets/color_json.h"
#include "engine/render/sprite_json.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void ThemeAssets::Fields(JsonFields& field)
{
    field("backgroundGradient", backgroundGradient);
    field("levelSelectGradient", levelSelectGradient);
    field("top", top);
    field("bottom", bottom);
    field("themeTitle", themeTitle);
    field("themePanelIcon", themePanelIcon);
    field("themeButtonIcon", themeButtonIcon);
}

std::string BaseJourneyTheme::JourneyName() const
{
    return LocalizationController::Get(journeyNameLocalizationKey, journeyNameFallback);
}

Sprite BaseJourneyTheme::GetSpriteFromAtlas(const Sprite& sprite) const
{
    // Atlases are searched in order, so the first one with the name wins.
    for (const auto& atlas : atlases)
    {
        if (const auto found = std::ranges::find(atlas, sprite.Name(), &Sprite::Name); found != atlas.end())
            return *found;
    }
    return sprite;
}

void BaseJourneyTheme::FromDatabase(const DatabaseJourney& databaseJourney, bool existsInProject)
{
    journeyId = databaseJourney.journeyId;
    levelsInJourney = databaseJourney.levelsInJourney;
    // JourneyName reads the old fallback before this assignment replaces it, so a known journey
    // keeps its present name as the fallback.
    journeyNameFallback = existsInProject ? JourneyName() : databaseJourney.journeyName;
    levels.clear();
}

void BaseJourneyTheme::Fields(JsonFields& field)
{
    field.Required("journeyId", journeyId);
    field("levels", levels);
    field("levelsInJourney", levelsInJourney);
    field("journeyNameLocalizationKey", journeyNameLocalizationKey);
    field("journeyNameFallback", journeyNameFallback);
    field("themeAssets", themeAssets);
    field("groups", groups);
    field("atlases", atlases);
}

}
