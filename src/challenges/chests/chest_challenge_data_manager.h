#pragma once

#include "challenges/core/challenge_data_manager.h"
#include "challenges/widgets/progress_bar.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class BaseChestHomeButton;
class RangeCheck;
class ChestChallengeProperties;

/// What is stored of the two chests.
struct ChestChallengeData
{
    int currentChestStars = 0;
    int currentChestLevels = 0;
    int lastLevelWhichOpenedLevelChest = 0;

    void Fields(JsonFields& field);
    /// Counts, which start from nothing; a full chest may hold more than its goal, but no more than the wins before
    /// `levelIndex`, the level to play next, can have given. A count past that becomes 0, so that no chest opens for
    /// what was not won; the level of the last opening is at most that level.
    void HoldToRange(RangeCheck& range, int levelIndex);
};

/// Counts stars and won levels towards the two chests, and pays them out. A full chest stays full until it is opened.
class ChestChallengeDataManager final : public ChallengeDataManager
{
public:
    static constexpr std::string_view DATA_CACHE_KEY = "chests-challenge-data";

    /// Empty while no loaded scene has one.
    static Ref<ChestChallengeDataManager> Get();

    void Initialise() override;
    bool Initialized() const { return _initialized; }
    void Save() override;
    void Load() override;

    void OnLevelWon(int stars);

    /// Each empties its chest, grants what it held and returns that. Nothing changes when the draw throws.
    RewardList OpenStarChest();
    RewardList OpenLevelChest();

    Progress StarProgress() const;
    Progress LevelProgress() const;
    const ChestChallengeProperties& GetStarProperties() const { return *_star.properties; }
    const ChestChallengeProperties& GetLevelProperties() const { return *_level.properties; }
    int GetCurrentChestStars() const { return _data.currentChestStars; }
    int GetCurrentChestLevels() const { return _data.currentChestLevels; }
    int GetLastLevelWhichOpenedLevelChest() const { return _data.lastLevelWhichOpenedLevelChest; }

    void DebugAddExtraStars(int stars);

private:
    struct Chest
    {
        Ref<ChestChallengeProperties> properties;
        Ref<BaseChestHomeButton> homeButton;
        Ref<BaseChestHomeButton> resultsButton;
    };

    void InstantiateButtons(Chest& chest);
    void OnOpenStarChest();
    void OnOpenLevelChest(int currentLevelIndex);
    static void Grant(const Chest& chest, const RewardList& rewards);

    ChestChallengeData _data;
    Chest _star;
    Chest _level;
    bool _initialized = false;
};

}
