#pragma once

#include "tile_match/level_data/level_interface.h"

#include <map>

namespace Tumbletile
{

class JsonFields;

/// Chooses which built-in level to play once the player has passed the last one. The data manager owns it.
class EndlessSystem
{
public:
    /// The index of the first level that may be handed out.
    static constexpr int LevelsAfterWhichToGetAvailable = 99;
    static constexpr int HowManyLevelsToNotRepeatInEndless = 20;
    static constexpr std::string_view EndlessModeDataCacheKey = "endless-mode";

    void Setup(const IProgression& mainProgression, int maximumTier);

    /// The index of a level of the tier that the built-in list, repeated, has at this place. Asked twice in a row for
    /// one place, it gives the same level.
    int GetEndlessLevelForVirtualIndex(int virtualIndex, int maximumTier);

    void PingLevelWon(int levelIndexInProgression);

    void Save() const;
    /// Adds the stored wins to those it knows.
    void Load();

private:
    using LevelList = std::vector<std::shared_ptr<const ILevel>>;

    struct LastLevelGivenInfo
    {
        int lastLevelGlobalIndex = 0;
        int virtualIndexThatWasRequested = 0;

        void Fields(JsonFields& field);
    };

    struct EndlessSaveStruct;

    const ILevel& Draw(const LevelList& levels) const;

    LevelList _levels;
    std::map<int, LevelList> _tierToAvailableLevelList;
    /// The oldest first.
    std::vector<int> _lastXLevelHashesPlayedByUser;
    LastLevelGivenInfo _lastLevelGivenInfo;
};

}
