#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/hub/rewarded_power_up_request.h"
#include "metagame/level/level_runtime_information.h"
#include "metagame/level/lose_type.h"
#include "metagame/progression/data_persistable.h"
#include "metagame/progression/level_attempt_data.h"
#include "metagame/progression/user_data.h"
#include "metagame/rewards/base_reward.h"
#include "metagame/timers/frame_delta_time_provider.h"
#include "runtime/event.h"
#include "runtime/task.h"
#include "scenes/store/store_open_origin.h"

namespace Tumbletile
{

class AnalyticsSampleRate;
class AppTime;
class BaseTimerController;
class CollectableData;
class DateTime;
class GameFlowStateMachine;
class IDuriRadiDurozavView;
class InventoryItemsDatabase;
class InventoryManager;
class LevelRuntimeData;
class PlayerCategorization;
class PlayerProfileData;
class PurchaseFlow;
class RewardView;
class SkillTracker;
class Sprite;
class TimeManager;
class TimeSpan;
class TutorialData;
class Tween;
class WinningStreakController;
struct PowerUpPriceSettings;

namespace Ui
{
class Label;
}

/// The hub of the meta-game: it owns the player's records and goods, and drives every level from its opening to its
/// end. A puzzle game derives from it to describe its levels. The start-up controller makes it, and it survives scene
/// loads.
///
/// data_manager.cpp holds its life cycle and saves; data_manager_level_flow.cpp, data_manager_power_ups.cpp and
/// data_manager_goods.cpp hold the rest.
class DataManager : public SingletonBehaviourWithGet<DataManager>,
                    public IDataPersistable,
                    public IFrameDeltaTimeProvider
{
public:
    using Action = std::function<void()>;
    using ProductAction = std::function<void(const std::string& productId)>;

    static constexpr const char* LastSaveVersionDataCacheKey = "last-save-version";
    static constexpr const char* FirstLaunchCacheKey = "first-launch";
    static constexpr const char* LevelIsActiveKey = "level-started";
    static constexpr int LivesRefillCost = 100;
    static constexpr int SecondsForCoinRevive = 60;

    DataManager();
    ~DataManager() override;

    Event<bool> OnLevelActiveChanged;
    /// True when the results open; false when a level is given up, or was left open by the last run.
    Event<bool> LevelWon;
    /// Raised with `LevelWon`: whether it was the first attempt, without a revive.
    Event<bool> On1stClear;

    // Life cycle and records.

    /// Loads the player's records and goods.
    void OnCreate() override;

    /// Makes the hub ready to open levels, and opens one at once for a new player.
    virtual Task<> Initialize(Ref<IDuriRadiDurozavView> dezView);
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Save() override;
    void Load() override;
    void OnDayChangeEvent(const DateTime& date);

    UserData::Data& UserProgressionSave() { return _userProgressionSave; }
    LevelAttemptData& GetLevelAttemptData() { return _levelAttemptData; }
    AnalyticsSampleRate& GetAnalyticsSampleRate() const { return *_analyticsSampleRate; }
    TutorialData& GetTutorialData() const { return *_tutorialData; }
    WinningStreakController& GetWinningStreakController() const { return *_winningStreakController; }
    /// Counts down the level that is open.
    TimeManager& LevelTimeManager() const { return *_timeManager; }
    PlayerProfileData& GetPlayerProfileData() const { return *_playerProfileData; }
    PlayerCategorization& GetPlayerCategorization() const;
    InventoryManager& GetInventoryManager() const { return *_inventoryManager; }
    AppTime& GetAppTime() const;
    static InventoryItemsDatabase& GetInventoryItemsDatabase();

    // Where the player is.

    /// `None` until `Initialize` has run.
    GameFlowState GetGameFlowState() const;

    /// The number of the level to play next, counted from 1.
    int GlobalLevelIndex() const { return _userProgressionSave.CurrentLevelIndex(); }

    /// Of the open level, or else of the next.
    int CurrentLevelIndexInProgression() const;
    const LevelRuntimeInformation& GetLevelInformationForCurrentLevel() const { return _nextLevelInformation; }

    /// Null while no level is open.
    const std::shared_ptr<LevelRuntimeData>& CurrentLevelRuntimeData() const { return _currentLevelRuntimeData; }

    /// From a level's opening until it is won or given up.
    bool LevelIsActive() const { return _levelIsActive; }
    bool TimerIsRunning() const;
    bool TimeIsFrozen() const;
    virtual bool IsEndless() const = 0;

    bool IsWinningStreakActive() const;
    int GetCurrentWinningStreak() const;
    void ResetStreak();

    // The level flow. A step that the present state does not allow is reported, and does nothing.

    /// Offers lives when there are none, and shows the booster panel first where the edition has one.
    void OpenLevel(bool isRestart);
    virtual void OnLevelWon();

    /// The bar is full.
    void OnLevelLost() { OnLevelLost(LoseType::NoMoreMoves); }

    /// The puzzle's end animation is over: the results or the revive offer follow.
    void OnLevelVisualyCompleted();
    void ContinueToNextLevel();
    void PauseGame();
    void OnTutorialBecomesActive() { StopLevelTimer(); }
    void OnTutorialBecomesInactive() { ResumeLevelTimer(); }

    /// In seconds.
    void IncreaseTimer(int extraTime);
    void DecreaseTimer(int extraTime);

    /// These go to the open level's record.
    void OnCollectCollectable(const CollectableData& collectableData, int amount);
    int GetCollectedCollectableAmount(const CollectableData& collectableData) const;
    int GetGroupCollectedCollectableAmount(const CollectableData& collectableData) const;
    void UpdateNoMoreMovesRewardedVideoAvailable();
    void UpdateTimeIsUpRewardedVideoAvailable();

    // Power-ups: 1 is the magnet, 2 undo and 3 shuffle. When the player cannot pay, the level pauses for a store.
    // Otherwise the callback runs just before the puzzle applies the power-up.

    void UsePowerUp1(const Action& onCanConsumePowerUp = {});
    void UsePowerUp2(const Action& onCanConsumePowerUp = {});
    void UsePowerUp3(const Action& onCanConsumePowerUp = {});

    /// Does nothing during a freeze.
    void UseFreezePowerUp(const Action& onCanConsumePowerUp = {});

    void UsePowerUp1WithCoins(int coinsAmount, const Action& onCanConsumePowerUp = {});
    void UsePowerUp2WithCoins(int coinsAmount, const Action& onCanConsumePowerUp = {});
    void UsePowerUp3WithCoins(int coinsAmount, const Action& onCanConsumePowerUp = {});
    void UseFreezePowerUpWithCoins(int coinsAmount, const Action& onCanConsumePowerUp = {});

    void UsePowerUp1WithRewardedVideo(RewardedPowerUpRequest request);
    void UserPowerUp2WithRewardedVideo(RewardedPowerUpRequest request);
    void UsePowerUp3WithRewardedVideo(RewardedPowerUpRequest request);
    void UseFreezePowerUpWithRewardedVideo(RewardedPowerUpRequest request);

    DateTime GetLastTimeRewardedVideoWasWatched() const;
    void OnWatchRewardedVideo();

    // Spending and granting.

    void OpenCompactStore(StoreOpenOrigin origin, bool isExpand, bool stopLevelTimer);

    /// The caller has checked that the player can pay.
    void BuyItem(const PowerUpPriceSettings& itemSettings);

    /// False when the coins are short.
    bool BuyRevive(int coinsRequired);

    /// False when the coins are short; the store then opens.
    bool RefillLives();
    void BuyItemFromStore(std::string_view key, int amount, bool notifyListeners);

    /// `amount` is in minutes.
    void BuyUnlimitedItemFromStore(std::string_view key, int amount, bool notifyListeners);

    /// Pass false when the caller animates the coin counter itself.
    void UpdateUserInventoryFromRewards(const RewardList& rewards, bool updateCoinsAmountOnUI);
    void UpdateUserInventoryFromReward(const BaseReward& reward, bool updateCoinsAmountOnUI);
    void OnPowerUpsBought(const BaseReward& reward);
    void GetLifeFromLivesBank(int amount);

    /// Buys for real money, behind the purchase overlay. The buyer grants the goods in `onPurchased`.
    void PurchaseProduct(std::string productId, std::string origin, std::string storeType, ProductAction onPurchased,
                         ProductAction onFailed);

    // Shortcuts to `InventoryManager`.

    int LivesCount() const { return GetInventoryAmountOf(ConstantsDEZ::LIVES_KEY); }
    bool HasUnlimitedLives() const { return GetUnlimitedStateOf(ConstantsDEZ::LIVES_KEY); }
    Ref<BaseTimerController> LivesTimer() const;
    Ref<BaseTimerController> UnlimitedLivesTimer() const { return GetUnlimitedTimerOf(ConstantsDEZ::LIVES_KEY); }
    int GetInventoryAmountOf(std::string_view powerUpKey) const;
    bool GetUnlimitedStateOf(std::string_view itemKey) const;
    Ref<BaseTimerController> GetUnlimitedTimerOf(std::string_view id) const;
    void InvokeItemChangedEvent(std::string_view id) const;
    const std::string& GetConstantItemKey(std::string_view id) const;

    Sprite GetRewardIconFor(const BaseReward& reward) const;
    std::string GetAmountForRewardFormattedText(const BaseReward& reward) const;
    Tween GetAmountForRewardedFormattedAnimation(const BaseReward& reward, Ref<Ui::Label> label, int prevAmount,
                                                 float duration) const;
    Template<RewardView> GetRewardViewTemplateFor(const BaseReward& reward) const;

    int GetLevelToShowTutorialForItem(const InventoryItemId& id) const;
    bool IsTutorialCompleteForItem(const InventoryItemId& id) const;
    void SetItemTutorialToCompleted(const InventoryItemId& id);
    std::string GetTutorialStepLocalizationKeyForItem(const InventoryItemId& id) const;

    // For the debug pages.

    /// False, and nothing changes, for a number below 1.
    virtual bool DebugSetGlobalLevelIndex(int index);
    virtual std::string DebugGetLevelName() = 0;
    void DebugTransitionToState(GameFlowState state) { TransitionTo(state); }
    std::vector<CollectableData> DebugGetStartingCollectables() const;
    void DebugChangeInventoryItemAmount(std::string_view key, int increaseAmount);
    void DebugChangeUnlimitedItemState(std::string_view itemKey, TimeSpan timeSpanToAdd);

protected:
    /// An override hides the public overload; bring it back with `using DataManager::OnLevelLost`.
    virtual void OnLevelLost(LoseType loseType);
    virtual Task<> LoadProgressionData() = 0;
    virtual LevelRuntimeInformation GetLevelInformation(int levelNumber) = 0;

private:
    struct PowerUp;

    /// Throws when no level is open.
    LevelRuntimeData& OpenRecord() const;
    bool TransitionTo(GameFlowState state);
    void SetLevelIsActive(bool isActive);
    bool LivesAllowPlay() const;
    bool NextLevelOpensByItself() const;

    void OpenLevelInternal(bool isRestart);
    void LeaveTheAbandonedLevel();
    void LeaveTheWonLevel();
    std::shared_ptr<LevelRuntimeData> CreateRecord();
    std::vector<CollectableData> GenerateCollectablesForLevel() const;
    void StartLevel();
    void StartLevelTimer();
    void StopLevelTimer();
    void LeavePauseForTheEnd();
    void ResumeLevelTimer();
    void ContinueGame() { ResumeLevelTimer(); }
    void QuitFromPause();
    void OnTimeRunsOut();
    void IncreaseGlobalLevelIndex();
    void LookUpNextLevel();
    void ShowResultsPanel();
    void ShowRevivePanel();
    void Revive(bool usingCoins, bool userInitiallyPressedCloseOnRevive);
    void OnReviveVisualyCompleted();
    void OnLevelAbandoned();
    void ResetStreakAndReductLife();
    void ShowLevelFailedPanelOrReturnToHome();
    void ReturnToHomeScreen();
    void CloseLevel();
    void OnWillTryToShowRewardedVideo() { _willTryToShowRewardedVideo = true; }

    /// Whether each of the two boosters is in play.
    std::pair<bool, bool> ApplyPreGameBoosters();
    void UseFromStock(const PowerUp& powerUp, const Action& onCanConsumePowerUp);
    void UseForCoins(const PowerUp& powerUp, int coinsAmount, const Action& onCanConsumePowerUp);
    void ShowRewardedVideoForPowerUp(const PowerUp& powerUp, RewardedPowerUpRequest request);
    void Apply(const PowerUp& powerUp, const Action& onCanConsumePowerUp);
    bool TryToConsumeInventoryItem(const std::string& itemKey, int amount);
    bool CanAfford(int coins) const;
    void SpendCoins(int coins);

    UserData::Data _userProgressionSave;
    LevelAttemptData _levelAttemptData;
    std::shared_ptr<TimeManager> _timeManager;
    std::shared_ptr<InventoryManager> _inventoryManager;
    std::shared_ptr<WinningStreakController> _winningStreakController;
    std::shared_ptr<TutorialData> _tutorialData;
    std::shared_ptr<PlayerProfileData> _playerProfileData;
    std::shared_ptr<AnalyticsSampleRate> _analyticsSampleRate;
    std::shared_ptr<SkillTracker> _skillTracker;
    std::shared_ptr<PurchaseFlow> _purchaseFlow;

    Ref<IDuriRadiDurozavView> _dezView;
    std::unique_ptr<GameFlowStateMachine> _dezStateMachine;
    std::shared_ptr<LevelRuntimeData> _currentLevelRuntimeData;
    LevelRuntimeInformation _nextLevelInformation;
    bool _firstLaunch = false;
    bool _levelIsActive = false;
    /// The loss of focus that a video causes must not pause the level.
    bool _willTryToShowRewardedVideo = false;
};

}
