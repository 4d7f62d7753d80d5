#include "metagame/hub/data_manager.h"

#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/game_flow_state_machine.h"
#include "metagame/hub/level_analytics.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/level/level_theme.h"
#include "metagame/palette/color_palette_controller.h"
#include "metagame/progression/skill_tracker.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/timers/time_manager.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

void LogLine(const std::string& line)
{
    Debug::Log("[DataManager]: " + line);
}

Ref<DuriRadiDurozavEventsManager> EventHub()
{
    return DuriRadiDurozavEventsManager::Get();
}

void PopulateCollectablesDataList(std::vector<CollectableData>& collectables,
                                  const std::vector<CollectableGameplayData>& wanted)
{
    for (const CollectableGameplayData& entry : wanted)
    {
        if (entry.AmountToInstantiate >= 1)
            collectables.emplace_back(entry);
    }
}

}

GameFlowState DataManager::GetGameFlowState() const
{
    return _dezStateMachine ? _dezStateMachine->CurrentState() : GameFlowState::None;
}

bool DataManager::TransitionTo(GameFlowState state)
{
    if (!_dezStateMachine)
        throw InvalidOperationException("The level flow starts with DataManager::Initialize");
    return _dezStateMachine->TransitionToState(state);
}

LevelRuntimeData& DataManager::OpenRecord() const
{
    if (!_currentLevelRuntimeData)
        throw InvalidOperationException("No level is open");
    return *_currentLevelRuntimeData;
}

int DataManager::CurrentLevelIndexInProgression() const
{
    return _currentLevelRuntimeData ? OpenRecord().LevelIndexInProgression() : _nextLevelInformation.indexInProgression;
}

void DataManager::SetLevelIsActive(bool isActive)
{
    _levelIsActive = isActive;
    OnLevelActiveChanged.Invoke(isActive);
    Prefs::SetInt(LevelIsActiveKey, isActive ? 1 : 0);
}

// Opening.

bool DataManager::LivesAllowPlay() const
{
    return !GameFeatures::LivesEnabled() || LivesCount() >= 1 || HasUnlimitedLives();
}

bool DataManager::NextLevelOpensByItself() const
{
    return GameConfiguration::Get().autoOpenUpUntilLevelNo >= GlobalLevelIndex();
}

void DataManager::OpenLevel(bool isRestart)
{
    _willTryToShowRewardedVideo = false;
    LeaveTheAbandonedLevel();
    const auto open = [this, isRestart] {
        LeaveTheWonLevel();
        OpenLevelInternal(isRestart);
    };
    if (!LivesAllowPlay())
        _dezView->ShowGetMoreLivesPopup();
    else if (!GameFeatures::BoosterPanelEnabled())
        open();
    else
        _dezView->ShowBoosterPanel(GlobalLevelIndex(), IsWinningStreakActive(), GetCurrentWinningStreak(), open);
}

void DataManager::LeaveTheAbandonedLevel()
{
    // A level given up stays on the screen only under the level-failed panel, whose retry opens it again at once. Any
    // other opening (the seed panel's restart, at any moment of a level) can wait behind the booster panel or the offer
    // of lives, and either can be closed: the level that was left is closed first, with the screens over it, so that
    // its board takes no more taps and neither its opening nor its moves report to a flow that has left it. The
    // abandoned level's clock may still run when the step came straight from play.
    if (GetGameFlowState() != GameFlowState::LevelAbandoned || !TransitionTo(GameFlowState::Home))
        return;
    _timeManager->StopTimer();
    if (TimeIsFrozen())
        DezAudioManager::Get()->StopFreezeLoop();
    if (_levelIsActive)
        SetLevelIsActive(false);
    _dezView->CloseLevelScreens();
    if (_currentLevelRuntimeData)
        CloseLevel();
    if (GameFeatures::BoosterPanelEnabled() || !LivesAllowPlay())
        _dezView->OpenHomeScreen();
}

void DataManager::LeaveTheWonLevel()
{
    // A popup over the results (the streak's gift, an event's page) can play the next level. The won level is closed
    // first, as the results' own continue does, and the results give way once the next level opens. Read when the
    // level opens, since the booster panel can stay up for a while.
    if (GetGameFlowState() == GameFlowState::LevelVisualyCompleted && _currentLevelRuntimeData &&
        _currentLevelRuntimeData->levelWon && TransitionTo(GameFlowState::Home))
        CloseLevel();
}

void DataManager::OpenLevelInternal(bool isRestart)
{
    if (!TransitionTo(GameFlowState::LevelOpened))
        return;

    EventHub()->OnLevelOpeningEvent.Invoke();
    if (_currentLevelRuntimeData)
        _currentLevelRuntimeData->Dispose();
    _levelAttemptData.UpdateLevelIndexAndAttempts(GlobalLevelIndex());
    _currentLevelRuntimeData = CreateRecord();

    const auto [booster1Active, booster2Active] = ApplyPreGameBoosters();
    LevelAnalytics::SendStartLevelAnalyticEvent(*this);
    LogLine(Format("Opening Level: isRestart: {0}, levelInformation: {1}, booster1Active: {2}, booster2Active: {3}",
                   isRestart, OpenRecord().ToString(), booster1Active, booster2Active));
    // An opening that the flow has left since (closed, or replaced by another) starts nothing.
    const std::weak_ptr<LevelRuntimeData> opened = _currentLevelRuntimeData;
    AGameplayManager::Get()->OpenLevel(_currentLevelRuntimeData, isRestart, booster1Active, booster2Active,
                                       [this, opened] {
                                           const auto level = opened.lock();
                                           if (level && level == _currentLevelRuntimeData)
                                               StartLevel();
                                       });
    SetLevelIsActive(true);
}

std::shared_ptr<LevelRuntimeData> DataManager::CreateRecord()
{
    const auto calculateTime = [this](int seconds) { return GetPlayerCategorization().CalculateLevelTime(seconds); };
    const auto generateCollectables = [this](int) { return GenerateCollectablesForLevel(); };
    const auto updateTimer = [game = AGameplayManager::Get()](auto... values) { game->UpdateTimer(values...); };
    return std::make_shared<LevelRuntimeData>(GlobalLevelIndex(), GetLevelInformation(GlobalLevelIndex()),
                                              *_timeManager, calculateTime, generateCollectables, updateTimer);
}

std::vector<CollectableData> DataManager::GenerateCollectablesForLevel() const
{
    std::vector<CollectableData> collectables;
    PopulateCollectablesDataList(collectables, _winningStreakController->GetStreakCollectables(GlobalLevelIndex()));
    PopulateCollectablesDataList(collectables,
                                 CollectablesManager::Get()->GetAllActiveCollectableDefinitionsWithAmount());
    return collectables;
}

void DataManager::StartLevel()
{
    _dezView->EnableTimeCheckingOnChallenges(false);
    StartLevelTimer();
    EventHub()->OnLevelVisualyOpened(_currentLevelRuntimeData);
}

// Playing.

void DataManager::StartLevelTimer()
{
    if (TransitionTo(GameFlowState::LevelTimerRunning))
        _timeManager->ContinueTimer();
}

void DataManager::ResumeLevelTimer()
{
    // A tutorial, store or popup that closes after the level was decided leaves the flow where the end put it.
    if (GetGameFlowState() == GameFlowState::LevelTimerPaused)
        StartLevelTimer();
}

void DataManager::StopLevelTimer()
{
    // Only a running clock can be paused: before the opening has started it there is nothing to stop, and a second
    // holder (a tutorial over a store) finds it stopped already.
    if (GetGameFlowState() != GameFlowState::LevelTimerRunning)
        return;
    if (TransitionTo(GameFlowState::LevelTimerPaused))
        _timeManager->StopTimer();
}

void DataManager::PauseGame()
{
    // The pause button stays on the screen while the results or the home screen fade in over it. Only a level being
    // played pauses: the opening and a revive would start the clock behind the pause panel, and a lost level's end
    // brings up the revive offer under it.
    const GameFlowState state = GetGameFlowState();
    if (!_levelIsActive || (state != GameFlowState::LevelTimerRunning && state != GameFlowState::LevelTimerPaused))
        return;
    Save();
    StopLevelTimer();
    _dezView->ShowPausePanel(_currentLevelRuntimeData, [this] { ContinueGame(); }, [this] { QuitFromPause(); });
}

void DataManager::QuitFromPause()
{
    // Tiles still in flight can win or lose the level behind the panel: its own end then carries on, and the quit
    // only closes the panel.
    const GameFlowState state = GetGameFlowState();
    if (state == GameFlowState::LevelTimerPaused || state == GameFlowState::LevelTimerRunning)
        OnLevelAbandoned();
}

bool DataManager::TimerIsRunning() const
{
    return _timeManager->IsPlaying();
}

bool DataManager::TimeIsFrozen() const
{
    return _timeManager->Frozen();
}

void DataManager::IncreaseTimer(int extraTime)
{
    _timeManager->AddSecondsToRemainingTime(extraTime);
}

void DataManager::DecreaseTimer(int extraTime)
{
    _timeManager->RemoveSecondsFromRemainingTime(extraTime);
}

void DataManager::OnCollectCollectable(const CollectableData& collectableData, int amount)
{
    OpenRecord().OnCollectCollectable(collectableData, amount);
}

int DataManager::GetCollectedCollectableAmount(const CollectableData& collectableData) const
{
    return OpenRecord().GetCollectedCollectableAmount(collectableData);
}

int DataManager::GetGroupCollectedCollectableAmount(const CollectableData& collectableData) const
{
    return OpenRecord().GetGroupCollectedCollectableAmount(collectableData);
}

std::vector<CollectableData> DataManager::DebugGetStartingCollectables() const
{
    return OpenRecord().GetStartingCollectables();
}

// Winning and losing.

void DataManager::LeavePauseForTheEnd()
{
    // A tutorial or a popup that stopped the clock can still be on the screen when the last tap decides the level, and
    // the flow enters neither end from a pause: the end would be refused and the player left on an empty board.
    if (GetGameFlowState() == GameFlowState::LevelTimerPaused)
        TransitionTo(GameFlowState::LevelTimerRunning);
}

void DataManager::OnLevelWon()
{
    LeavePauseForTheEnd();
    if (!TransitionTo(GameFlowState::LevelWon))
        return;

    LevelAnalytics::SendLevelEndAnalyticEvent(*this, LevelAnalytics::SuccessString);
    _timeManager->StopTimer();
    IncreaseGlobalLevelIndex();
    if (IsWinningStreakActive())
        _winningStreakController->IncreaseStreak();

    const int stars = AGameplayManager::Get()->CalculateStars(OpenRecord());
    OpenRecord().OnLevelWon(stars);
    // A listener's fault must not leave the level marked as open, which would cost a life at the next launch.
    EventHub()->OnLevelWon.InvokeGuarded(stars);
    EventHub()->OnLevelWonRuntimeDataEvent.InvokeGuarded(_currentLevelRuntimeData);
    _skillTracker->UpdateSkillCategorization(OpenRecord());
    SetLevelIsActive(false);
    Save();
}

void DataManager::IncreaseGlobalLevelIndex()
{
    _userProgressionSave.IncreaseCurrentLevelIndex();
    LookUpNextLevel();
}

void DataManager::LookUpNextLevel()
{
    _nextLevelInformation = GetLevelInformation(GlobalLevelIndex());
    const auto& theme = _nextLevelInformation.levelTheme;
    if (theme && theme->ColorPalette())
        ColorPaletteController::OverrideColorPalette(theme->ColorPalette());
}

void DataManager::OnLevelLost(LoseType loseType)
{
    LeavePauseForTheEnd();
    if (!TransitionTo(GameFlowState::LevelLost))
        return;

    _timeManager->StopTimer();
    OpenRecord().OnLevelLost(loseType);
    LevelAnalytics::SendLevelEndAnalyticEvent(
        *this, loseType == LoseType::TimeRunsOut ? LevelAnalytics::FailedTimeString : LevelAnalytics::FailedBarString);
}

void DataManager::OnTimeRunsOut()
{
    AGameplayManager::Get()->OnTimerRunsOut();
    OnLevelLost(LoseType::TimeRunsOut);
    OnLevelVisualyCompleted();
}

void DataManager::OnLevelVisualyCompleted()
{
    if (!TransitionTo(GameFlowState::LevelVisualyCompleted))
        return;

    if (OpenRecord().levelWon)
        ShowResultsPanel();
    else
        ShowRevivePanel();
}

void DataManager::ShowResultsPanel()
{
    if (TimeIsFrozen())
        DezAudioManager::Get()->StopFreezeLoop();
    CollectablesManager::Get()->OnLevelComplete(OpenRecord().GetCollectedCollectables(false));

    // Read first: the panel may close at once, and the record with it.
    const bool isFirstClear = OpenRecord().TotalRevives() == 0 && _levelAttemptData.AttemptNumber() == 1;
    _willTryToShowRewardedVideo = false;
    _dezView->ShowResultsPanel(_currentLevelRuntimeData, [this] { ReturnToHomeScreen(); });
    LevelWon.Invoke(true);
    if (isFirstClear)
        LogLine("cleared level on first attempt");
    On1stClear.Invoke(isFirstClear);
}

// Reviving.

void DataManager::ShowRevivePanel()
{
    if (TimeIsFrozen())
        DezAudioManager::Get()->PauseUnPauseFreezeLoop(true);
    _dezView->ShowRevivePanel(_currentLevelRuntimeData, std::bind_front(&DataManager::Revive, this),
                              [this] { OnLevelAbandoned(); });
}

void DataManager::UpdateNoMoreMovesRewardedVideoAvailable()
{
    OpenRecord().UpdateNoMoreMovesRewardedVideoAvailable();
}

void DataManager::UpdateTimeIsUpRewardedVideoAvailable()
{
    OpenRecord().UpdateTimeIsUpRewardedVideoAvailable();
}

void DataManager::Revive(bool usingCoins, bool userInitiallyPressedCloseOnRevive)
{
    if (!TransitionTo(GameFlowState::Revive))
        return;

    const auto game = AGameplayManager::Get();
    LevelRuntimeData& level = OpenRecord();
    level.CountRevive(usingCoins, userInitiallyPressedCloseOnRevive);
    if (level.loseType == LoseType::TimeRunsOut)
    {
        const int seconds = usingCoins ? SecondsForCoinRevive : game->GetExtraTimeToAddForReviveUsingRewarded();
        level.AddExtraTimeFromReviveToList(seconds);
        IncreaseTimer(seconds);
    }
    if (TimeIsFrozen())
        DezAudioManager::Get()->PauseUnPauseFreezeLoop(false);
    game->Revive(usingCoins, level.totalTimeRunsOutRevivesUsed, level.loseType, [this] { OnReviveVisualyCompleted(); });
}

void DataManager::OnReviveVisualyCompleted()
{
    // The revive's own matches may have won the level, and the seed panel's restart may have left it for another,
    // whose opening starts its own clock.
    if (GetGameFlowState() == GameFlowState::Revive)
        StartLevelTimer();
}

// Leaving.

void DataManager::OnLevelAbandoned()
{
    if (!TransitionTo(GameFlowState::LevelAbandoned))
        return;

    _timeManager->StopTimer();
    if (TimeIsFrozen())
        DezAudioManager::Get()->StopFreezeLoop();
    LevelAnalytics::SendLevelEndAnalyticEvent(*this, LevelAnalytics::QuitString);
    ResetStreakAndReductLife();
    Save();
    ShowLevelFailedPanelOrReturnToHome();
}

void DataManager::ResetStreakAndReductLife()
{
    LevelWon.Invoke(false);
    On1stClear.Invoke(false);
    SetLevelIsActive(false);
    ResetStreak();
    if (GameFeatures::LivesEnabled() && !HasUnlimitedLives())
        _inventoryManager->ChangeInventoryItemAmount(ConstantsDEZ::LIVES_KEY, -1, true);
}

void DataManager::ShowLevelFailedPanelOrReturnToHome()
{
    _willTryToShowRewardedVideo = false;
    if (!GameFeatures::LivesEnabled())
    {
        ReturnToHomeScreen();
        return;
    }
    _dezView->ShowLevelFailedLivesPanel(
        HasUnlimitedLives(), LivesCount(), [this] { OpenLevelInternal(true); }, [this] { ReturnToHomeScreen(); });
}

void DataManager::ReturnToHomeScreen()
{
    if (!TransitionTo(GameFlowState::Home))
        return;

    const bool wasWon = OpenRecord().levelWon;
    CloseLevel();
    if (wasWon && NextLevelOpensByItself())
        OpenLevelInternal(false);
    else
        _dezView->OpenHomeScreen();
}

void DataManager::ContinueToNextLevel()
{
    if (!TransitionTo(GameFlowState::Home))
        return;

    CloseLevel();
    if (NextLevelOpensByItself())
        return OpenLevelInternal(false);

    // The booster panel and the offer of lives can be closed, and need a screen behind them.
    if (GameFeatures::BoosterPanelEnabled() || !LivesAllowPlay())
        _dezView->OpenHomeScreen();
    OpenLevel(false);
}

void DataManager::CloseLevel()
{
    AGameplayManager::Get()->CloseLevel();
    EventHub()->OnCloseLevel();
    OpenRecord().Dispose();
    _currentLevelRuntimeData.reset();
}

}
