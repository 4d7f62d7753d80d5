#pragma once

#include "tile_match/level_data/journeys/base_journey_theme.h"
#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// All journeys of the layered board.
class MainJourney : public DataAssets::SingletonDataAsset<MainJourney>
{
public:
    static constexpr std::string_view File = "levels/journeys.json";

    std::vector<std::shared_ptr<BaseJourneyTheme>> themes;

    /// The first theme for an id that none has.
    Ref<BaseJourneyTheme> GetCurrentTheme(std::string_view id) const;

    /// A board with the tiles and the time that the journey gives it. Nothing for a journey that does not exist.
    std::optional<Level> GetLevel(std::string_view journeyId, int levelIndex) const;

    const std::string& GetFirstThemeID() const { return themes.at(0)->journeyId; }
    const std::string& GetSecondThemeID() const { return themes.at(1)->journeyId; }
    const std::string& GetThirdThemeId() const { return themes.at(2)->journeyId; }

    void Fields(JsonFields& field) { field("themes", themes); }

private:
    Ref<BaseJourneyTheme> FindTheme(std::string_view id) const;
};

}
