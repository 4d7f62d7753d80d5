#pragma once

#include "foundation/events/base_events_manager.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/hub/game_flow_state.h"
#include "runtime/event.h"

namespace Tumbletile
{

class GameInventoryItem;

namespace UserData
{
class Data;
}

/// The meta-game's event hub, through which the level flow, the goods and the screens tell each other what happened.
/// It is made in the first scene, before the data hub, and survives scene loads.
class DuriRadiDurozavEventsManager : public BaseEventsManager
{
public:
    /// Empty while no loaded scene has one.
    static Ref<DuriRadiDurozavEventsManager> Get();

    /// Relays the goods inventory's changes while the hub is enabled.
    Event<Ref<GameInventoryItem>> OnInventoryChanged;
    /// With the stars; then follows the same news with the record.
    Event<int> OnLevelWon;
    Event<std::shared_ptr<LevelRuntimeData>> OnLevelWonRuntimeDataEvent;
    Event<GameFlowState> OnGameFlowStateChangedEvent;
    /// Before the level's record is made.
    Event<> OnLevelOpeningEvent;
    Event<> OnResultsOpenBeforeAnimationsEvent;
    Event<> OnStartedLookingForRewardedVideoEvent;
    Event<> OnRewardedVideoFoundFromPopupEvent;
    Event<> OnRewardedVideoNotFoundFromPopupEvent;
    /// Once, when the data hub is ready to open levels.
    Event<const UserData::Data&> OnUserProgressionLoaded;

    void OnGameFlowChanged(GameFlowState state) const { OnGameFlowStateChangedEvent.Invoke(state); }
    void OnResultsOpenBeforeAnimations() const { OnResultsOpenBeforeAnimationsEvent.Invoke(); }
    void OnGameLoaded(const UserData::Data& data) const { OnUserProgressionLoaded.Invoke(data); }

    /// Each of these raises its event of `MetaGameEvents`.
    void OnLevelVisualyOpened(std::shared_ptr<LevelRuntimeData> levelRuntimeData) const;
    void OnCloseLevel() const;
    void OnClaimDailyGift() const;
    void OpenHomeScreen() const;
    void OpenChestsPanel(std::string chestKey) const;
    void ShowGenericMessagePopup(const GenericModal& modal) const;
    void OnShowSettings() const;
    void OnCloseSettings() const;
    void AddWinningStreakActivationPopupToQueue() const;
    void OpenWinningStreakInfoPopup() const;
    void TryShowNeedMoreCoinsPopup(StoreOpenOrigin origin) const;
    void OnStarsScreenShow() const;
    void OnProductPurchaseSucceedOrFailedPopup(bool success) const;
    void OnProductPurchaseSucceedOrFailedPopupCallback(std::function<void()> callback, bool success) const;
    void StartCollectablesHandlers() const;
    void StopCollectablesHandlers() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RelayInventoryChange(Ref<GameInventoryItem> item) const;
};

}
