/*
 * Creates the player's services, loads their records and keeps them up to date while the game
 * runs. `OnCreate` comes first and settles a level left open by the last run; `Initialize` then
 * attaches the view, waits for the progression data and creates the state machine. After that,
 * each frame drives the level's time, and losing focus pauses the level or saves. Most other
 * methods here pass a question on to the service that holds the answer.
 */
#include "metagame/hub/data_manager.h"

#include "ads/helper/rewarded_video_manager.h"
#include "analytics/api/analytics_sample_rate.h"
#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/inventory_items_database.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/game_flow_state_machine.h"
#include "metagame/hub/purchase_flow.h"
#include "metagame/progression/skill_tracker.h"
#include "metagame/rewards/reward_view_database.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/segmentation/player_profile_data.h"
#include "metagame/streak/winning_streak_configuration.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/timers/time_manager.h"
#include "runtime/format.h"

namespace Tumbletile
{

// Both are defined here because the header only declares `GameFlowStateMachine`, and a
// `unique_ptr` needs the complete type to destroy it.
DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::OnCreate()
{
    const GameConfiguration& configuration = GameConfiguration::Get();
    _userProgressionSave.Load();
    _timeManager = std::make_shared<TimeManager>(*this);
    _timeManager->OnTimerRunOut.Add(this, &DataManager::OnTimeRunsOut);
    configuration.rewardsViewDatabase->Init();
    // Constructing the manager also loads every item, which is why `Load` below does not mention
    // the goods although `Save` does. The tutorial data is built from this manager, so it has to
    // come later.
    _inventoryManager =
        std::make_shared<InventoryManager>(*configuration.inventoryDatabase, configuration.rewardsViewDatabase.Get());
    _winningStreakController = std::make_shared<WinningStreakController>(configuration.winningStreakConfig.Get());
    _tutorialData = std::make_shared<TutorialData>(*_inventoryManager);
    _playerProfileData = std::make_shared<PlayerProfileData>(AppTime::Get());
    _analyticsSampleRate = std::make_shared<AnalyticsSampleRate>();
    _skillTracker = std::make_shared<SkillTracker>();
    _purchaseFlow = std::make_shared<PurchaseFlow>(*this);
    // Uses the services created above without checking them for null, so it must follow them all.
    Load();

    // A level that the last run left open counts as given up.
    _levelIsActive = Prefs::GetInt(LevelIsActiveKey) == 1;
    if (_levelIsActive)
    {
        // Has to come after `Load`, which would otherwise read the old streak back over the reset.
        // The save that follows stores the loss at once.
        ResetStreakAndReductLife();
        Save();
    }
}

Task<> DataManager::Initialize(Ref<IDuriRadiDurozavView> dezView)
{
    _dezView = std::move(dezView);
    RewardedVideoManager::OnWillTryToShowRewardedVideoEvent().Add(this, &DataManager::OnWillTryToShowRewardedVideo);
    // Nothing below runs until the data has arrived, and until the state machine is made the flow
    // state is `None`.
    co_await LoadProgressionData();

    LookUpNextLevel();
    _dezStateMachine =
        std::make_unique<GameFlowStateMachine>(GameConfiguration::Get().monetizationStrategy, [](GameFlowState state) {
            DuriRadiDurozavEventsManager::Get()->OnGameFlowChanged(state);
        });
    _winningStreakController->SubscribeToLevelWonEvent();
    DuriRadiDurozavEventsManager::Get()->OnGameLoaded(_userProgressionSave);
    if (NextLevelOpensByItself())
        OpenLevelInternal(false);
}

void DataManager::OnUpdate()
{
    _timeManager->Tick(Time::Delta());
}

void DataManager::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        return;

    // Reading the flag also clears it, so one announced video excuses one loss of focus. This is
    // done before the test below, so the flag is cleared in whatever state the game is. A running
    // level then pauses, unless a video is the cause; in all other cases the game saves.
    const bool isForVideo = std::exchange(_willTryToShowRewardedVideo, false);
    if (GetGameFlowState() == GameFlowState::LevelTimerRunning && !isForVideo)
        PauseGame();
    else
        Save();
}

void DataManager::Save()
{
    _inventoryManager->Save();
    Prefs::SetString(LastSaveVersionDataCacheKey, Application::Version());
    Prefs::SetInt(FirstLaunchCacheKey, _firstLaunch ? 1 : 0);
    _skillTracker->Save();
    _playerProfileData->Save();
    _tutorialData->Save();
    _winningStreakController->Save();
}

void DataManager::Load()
{
    _skillTracker->Load();
    // The presence of the key decides, not its value. `Save` writes the key even during the first
    // launch, so the next run no longer counts as the first.
    _firstLaunch = !Prefs::HasKey(FirstLaunchCacheKey);
    _playerProfileData->Load();
    // The categorization is given the profile, so the profile has to be loaded by now.
    GetPlayerCategorization().OnProfileDataLoaded(*_playerProfileData);
    _winningStreakController->Load();
    _tutorialData->Load();
    _levelAttemptData.Load();
    StartRoutine(SkillTracker::SetSkillCategorizationUserPropertyAsync());
    _analyticsSampleRate->Load();
    StartRoutine(_purchaseFlow->WaitForMarketToGetReadyAndSubscribeOnPurchase());
}

void DataManager::OnDayChangeEvent(const DateTime&)
{
    // The date itself is not used; the streak controller reads its record again.
    _winningStreakController->Load();
}

PlayerCategorization& DataManager::GetPlayerCategorization() const
{
    return *PlayerCategorization::Default();
}

AppTime& DataManager::GetAppTime() const
{
    return *AppTime::Get();
}

InventoryItemsDatabase& DataManager::GetInventoryItemsDatabase()
{
    return *GameConfiguration::Get().inventoryDatabase;
}

bool DataManager::IsWinningStreakActive() const
{
    // Before `OnCreate` has made the controller, the streak counts as inactive.
    return _winningStreakController && _winningStreakController->IsActive(GlobalLevelIndex());
}

int DataManager::GetCurrentWinningStreak() const
{
    // -1 means that there is no controller yet, which differs from a streak of 0.
    return _winningStreakController ? _winningStreakController->CurrentWinningStreak() : -1;
}

void DataManager::ResetStreak()
{
    _winningStreakController->ResetStreak();
}

DateTime DataManager::GetLastTimeRewardedVideoWasWatched() const
{
    return _playerProfileData->lastTimeRewardedVideoWatched;
}

void DataManager::OnWatchRewardedVideo()
{
    _playerProfileData->OnWatchRewardedVideo();
}

// A number below 1 is refused before anything is written, so the current level and the information
// about the next one stay as they were.
bool DataManager::DebugSetGlobalLevelIndex(int index)
{
    // Levels count from 1; past the last one the endless levels follow, as they do for a player who gets there.
    if (index < 1)
    {
        Debug::LogWarning(Format("not a level: {0}", index));
        return false;
    }
    _userProgressionSave.DebugSetCurrentLevelIndex(index);
    // The level, its badge, time and theme that the home screen and the next opening read are the new level's.
    LookUpNextLevel();
    return true;
}

}
