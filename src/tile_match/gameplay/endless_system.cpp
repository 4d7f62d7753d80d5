/*
 * Answers requests for endless levels with a random draw from the tier that the requested place
 * has, passing over recent wins where it can. Setup must run before a request or a reported win,
 * since both look into the list it fills. The last answer keeps a repeated request stable and the
 * hashes of the wins filter the draw; Save and Load carry both through storage.
 */
#include "tile_match/gameplay/endless_system.h"

#include "metagame/storage/stored_json.h"
#include "runtime/random.h"

namespace Tumbletile
{

struct EndlessSystem::EndlessSaveStruct
{
    std::vector<int> lastLevelHashesPlayedByUser;
    LastLevelGivenInfo lastLevelGivenInfo;
    int numberOfLevelsInProgressionLastRun = 0;

    void Fields(JsonFields& field)
    {
        field("LastLevelHashesPlayedByUser", lastLevelHashesPlayedByUser);
        field("LastLevelGivenInfo", lastLevelGivenInfo);
        field("NumberOfLevelsInProgressionLastRun", numberOfLevelsInProgressionLastRun);
    }
};

void EndlessSystem::LastLevelGivenInfo::Fields(JsonFields& field)
{
    field("LastLevelGlobalIndex", lastLevelGlobalIndex);
    field("VirtualIndexThatWasRequested", virtualIndexThatWasRequested);
}

void EndlessSystem::Setup(const IProgression& mainProgression, int maximumTier)
{
    _levels = mainProgression.Levels();
    _tierToAvailableLevelList.clear();
    // With 120 levels, those at index 99 to 119 are sorted into tiers. With 99 or fewer, no tier
    // gets an entry.
    for (std::size_t index = LevelsAfterWhichToGetAvailable; index < _levels.size(); ++index)
        _tierToAvailableLevelList[_levels[index]->Tier(maximumTier)].push_back(_levels[index]);
}

int EndlessSystem::GetEndlessLevelForVirtualIndex(int virtualIndex, int maximumTier)
{
    if (_levels.empty())
        throw InvalidOperationException("The endless mode has no levels.");

    // The last answer comes from the save, which may have been made with a longer list.
    const int lastAnswer = _lastLevelGivenInfo.lastLevelGlobalIndex;
    if (virtualIndex == _lastLevelGivenInfo.virtualIndexThatWasRequested && lastAnswer >= 0 &&
        lastAnswer < std::ssize(_levels))
        return lastAnswer;

    // Only the tier comes from the repeated list: with 120 levels, place 250 reads the tier of
    // index 10, and the draw then takes a level of that tier from index 99 on. at() throws when
    // the tier has none.
    const int tier = _levels[virtualIndex % _levels.size()]->Tier(maximumTier);
    _lastLevelGivenInfo = {Draw(_tierToAvailableLevelList.at(tier)).GlobalLevelIndex(), virtualIndex};
    // Stored at once, so that the same place still gives this level after a restart and a Load.
    Save();
    return _lastLevelGivenInfo.lastLevelGlobalIndex;
}

void EndlessSystem::PingLevelWon(int levelIndexInProgression)
{
    const int code = _levels.at(levelIndexInProgression)->GetHashCode();
    // With 20 wins in the list, the oldest goes before the new one is added, so the count stays at
    // 20.
    if (std::ssize(_lastXLevelHashesPlayedByUser) >= HowManyLevelsToNotRepeatInEndless)
        _lastXLevelHashesPlayedByUser.erase(_lastXLevelHashesPlayedByUser.begin());
    _lastXLevelHashesPlayedByUser.push_back(code);
}

void EndlessSystem::Save() const
{
    SaveStored(EndlessModeDataCacheKey,
               EndlessSaveStruct{_lastXLevelHashesPlayedByUser, _lastLevelGivenInfo, static_cast<int>(_levels.size())});
}

void EndlessSystem::Load()
{
    const auto stored = LoadStored<EndlessSaveStruct>(EndlessModeDataCacheKey);
    // With nothing stored, the wins and the last answer stay as they are.
    if (!stored)
        return;
    std::ranges::copy(stored->lastLevelHashesPlayedByUser, std::back_inserter(_lastXLevelHashesPlayedByUser));
    _lastLevelGivenInfo = stored->lastLevelGivenInfo;
}

const ILevel& EndlessSystem::Draw(const LevelList& levels) const
{
    // Filtered as a copy, because the tier's own list must stay whole for later draws.
    LevelList fresh = levels;
    std::erase_if(fresh, [this](const auto& level) {
        return std::ranges::count(_lastXLevelHashesPlayedByUser, level->GetHashCode()) > 0;
    });
    if (!fresh.empty())
        return *Random::Pick(fresh);
    // Recent wins cover the whole tier, so one of them is given again.
    return *levels.at(Random::Range(0, static_cast<int>(levels.size()) - 1));
}

}
