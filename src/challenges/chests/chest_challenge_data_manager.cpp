/*
 * Counts stars and won levels towards two chests, saves the counts and pays out the rewards. A won
 * level raises both counts and tells the buttons, which read their numbers back through
 * `StarProgress` and `LevelProgress`. Opening a chest draws its rewards, resets and saves the
 * count, then adds the rewards to the inventory. Neither open method checks that the chest is
 * full; that is left to the caller.
 */
#include "challenges/chests/chest_challenge_data_manager.h"

#include "challenges/chests/base_chest_home_button.h"
#include "challenges/chests/chest_challenge_properties.h"
#include "engine/scene/world.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/storage/stored_json.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/rounding.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/results/a_results_panel.h"

namespace Tumbletile
{

namespace
{

/// Below this level the level chest needs one win less, as no level was won to reach level 1.
constexpr int FullRequirementLevel = 11;

void UpdateButton(const Ref<BaseChestHomeButton>& button, bool instant)
{
    // Empty when the chest is disabled or has no template for that screen.
    if (button)
        button->UpdateChestValues(instant);
}

}

void ChestChallengeData::Fields(JsonFields& field)
{
    field("currentChestStars", currentChestStars);
    field("currentChestLevels", currentChestLevels);
    field("lastLevelWhichOpenedLevelChest", lastLevelWhichOpenedLevelChest);
}

void ChestChallengeData::HoldToRange(RangeCheck& range, int levelIndex)
{
    // The level index bounds the wins: at index 5 a stored count of 9 levels is out of range, and
    // stars can be at most 5 times `MostStars`. A negative index counts as 0.
    const int wins = std::max(levelIndex, 0);
    range("currentChestStars", currentChestStars, 0, MultiplySaturated(wins, AGameplayManager::MostStars), 0);
    range("currentChestLevels", currentChestLevels, 0, wins, 0);
    range("lastLevelWhichOpenedLevelChest", lastLevelWhichOpenedLevelChest, 0, wins);
}

Ref<ChestChallengeDataManager> ChestChallengeDataManager::Get()
{
    return FindOnce<ChestChallengeDataManager>();
}

void ChestChallengeDataManager::Initialise()
{
    // Counts and both chests' properties have to be in place before the buttons are made, as a
    // button draws its progress while it is initialised.
    Load();
    DuriRadiDurozavEventsManager::Get()->OnLevelWon.Add(this, &ChestChallengeDataManager::OnLevelWon);
    _star.properties = *GameConfiguration::Get().starChestConfiguration;
    _level.properties = *GameConfiguration::Get().levelChestConfiguration;
    InstantiateButtons(_star);
    InstantiateButtons(_level);
    _initialized = true;
}

void ChestChallengeDataManager::InstantiateButtons(Chest& chest)
{
    const ChestChallengeProperties& properties = *chest.properties;
    // A disabled chest gets no buttons, though `OnLevelWon` goes on counting for it.
    if (!properties.isEnabled)
        return;

    const auto view = DuriRadiDurozavView::Get();
    if (properties.homeButtonTemplate)
    {
        chest.homeButton = view->AddButtonToHome(properties.homeButtonTemplate, properties.homeButtonPlacement);
        chest.homeButton->Initialize(this);
    }
    if (properties.resultsButtonTemplate && view->ResultsSupportsChallengeButtons())
    {
        chest.resultsButton =
            view->AddButtonToResults(properties.resultsButtonTemplate, properties.resultsButtonPlacement);
        chest.resultsButton->Initialize(this);
    }
}

void ChestChallengeDataManager::Save()
{
    SaveStored(DATA_CACHE_KEY, _data);
}

void ChestChallengeDataManager::Load()
{
    const auto hub = DataManager::Get();
    // Without a hub there is no level to compare with, so the largest integer leaves the upper
    // bounds effectively open.
    const int levelIndex = hub ? hub->GlobalLevelIndex() : std::numeric_limits<int>::max();
    if (const auto stored =
            LoadStored<ChestChallengeData>(DATA_CACHE_KEY, [levelIndex](ChestChallengeData& record, RangeCheck& range) {
                record.HoldToRange(range, levelIndex);
            }))
    {
        _data = *stored;
        Save();
    }
}

Progress ChestChallengeDataManager::StarProgress() const
{
    return {_data.currentChestStars, GetStarProperties().requiredAmountToOpen};
}

Progress ChestChallengeDataManager::LevelProgress() const
{
    // If the properties ask for 5 wins, level index 10 needs 4 and index 11 needs 5.
    const bool isEarly = DataManager::Get()->GlobalLevelIndex() < FullRequirementLevel;
    return {_data.currentChestLevels, GetLevelProperties().requiredAmountToOpen - (isEarly ? 1 : 0)};
}

void ChestChallengeDataManager::OnLevelWon(int stars)
{
    _data.currentChestStars = AddSaturated(_data.currentChestStars, stars);
    _data.currentChestLevels = AddSaturated(_data.currentChestLevels, 1);
    UpdateButton(_star.homeButton, false);
    UpdateButton(_level.resultsButton, false);
    // With a results button the animation plays there and the home button jumps to the new count;
    // without one the home button animates.
    UpdateButton(_level.homeButton, static_cast<bool>(_level.resultsButton));
    Save();
}

RewardList ChestChallengeDataManager::OpenStarChest()
{
    const RewardList rewards = GetStarProperties().DrawRewards();
    OnOpenStarChest();
    Grant(_star, rewards);
    return rewards;
}

RewardList ChestChallengeDataManager::OpenLevelChest()
{
    const int level = DataManager::Get()->GlobalLevelIndex();
    RewardList rewards = GetLevelProperties().DrawRewards();
    // Has to come before `OnOpenLevelChest`, which overwrites the last opening level: opened at 10
    // and now at 20, the call gets 10 and 20.
    for (const BaseReward& reward :
         GetLevelProperties().GetLevelSpecificRewards(GetLastLevelWhichOpenedLevelChest(), level))
        rewards.push_back(reward);
    OnOpenLevelChest(level);
    Grant(_level, rewards);
    return rewards;
}

void ChestChallengeDataManager::OnOpenStarChest()
{
    // Stars beyond the requirement are not carried over: 12 of 10 also ends at 0.
    _data.currentChestStars = 0;
    Save();
}

void ChestChallengeDataManager::OnOpenLevelChest(int currentLevelIndex)
{
    _data.currentChestLevels = 0;
    _data.lastLevelWhichOpenedLevelChest = currentLevelIndex;
    Save();
}

void ChestChallengeDataManager::Grant(const Chest& chest, const RewardList& rewards)
{
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
    // By now the count is 0 and saved, so an instant update shows the empty chest and drops a
    // waiting animation.
    UpdateButton(chest.homeButton, true);
    UpdateButton(chest.resultsButton, true);
}

void ChestChallengeDataManager::DebugAddExtraStars(int stars)
{
    _data.currentChestStars = AddSaturated(_data.currentChestStars, stars);
    UpdateButton(_star.homeButton, true);
    Save();
}

}
