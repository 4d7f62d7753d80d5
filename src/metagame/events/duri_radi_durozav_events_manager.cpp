/*
 * Turns calls on the event hub into game events, so that a caller can announce something without
 * knowing who listens. Apart from the inventory relay, the methods here each raise one event of
 * the shared `MetaGameEvents` object and keep no state. The relay runs the other way: while the
 * hub is enabled, it listens to the inventory's static event and raises the hub's own
 * `OnInventoryChanged`.
 */
#include "metagame/events/duri_radi_durozav_events_manager.h"

#include "metagame/goods/inventory_manager.h"
#include "ui_toolkit/messages/generic_modal.h"

namespace Tumbletile
{

Ref<DuriRadiDurozavEventsManager> DuriRadiDurozavEventsManager::Get()
{
    // This class keeps no instance of its own; it asks the base class for the current hub and
    // casts that.
    return BaseEventsManager::Get().As<DuriRadiDurozavEventsManager>();
}

void DuriRadiDurozavEventsManager::OnEnable()
{
    // The event is static and does not belong to this hub, so the subscription has to be undone in
    // `OnDisable`, or the event would keep pointing at a hub that is gone.
    InventoryManager::InventoryItemChanged().Add(this, &DuriRadiDurozavEventsManager::RelayInventoryChange);
}

void DuriRadiDurozavEventsManager::OnDisable()
{
    // Names the same object and method as the `Add` in `OnEnable`, which is what identifies the
    // subscription.
    InventoryManager::InventoryItemChanged().Remove(this, &DuriRadiDurozavEventsManager::RelayInventoryChange);
}

void DuriRadiDurozavEventsManager::RelayInventoryChange(Ref<GameInventoryItem> item) const
{
    OnInventoryChanged.Invoke(std::move(item));
}

void DuriRadiDurozavEventsManager::OnLevelVisualyOpened(std::shared_ptr<LevelRuntimeData> levelRuntimeData) const
{
    MetaGameEvents::Get().onLevelOpened.Invoke(std::move(levelRuntimeData));
}

void DuriRadiDurozavEventsManager::OnCloseLevel() const
{
    MetaGameEvents::Get().onCloseLevel.Invoke();
}

void DuriRadiDurozavEventsManager::OnClaimDailyGift() const
{
    MetaGameEvents::Get().onClaimDailyGift.Invoke();
}

void DuriRadiDurozavEventsManager::OpenHomeScreen() const
{
    MetaGameEvents::Get().openHomeScreen.Invoke();
}

void DuriRadiDurozavEventsManager::OpenChestsPanel(std::string chestKey) const
{
    MetaGameEvents::Get().openChestsPanel.Invoke(std::move(chestKey));
}

void DuriRadiDurozavEventsManager::ShowGenericMessagePopup(const GenericModal& modal) const
{
    MetaGameEvents::Get().onShowGenericModal.Invoke(modal);
}

void DuriRadiDurozavEventsManager::OnShowSettings() const
{
    MetaGameEvents::Get().onShowSettings.Invoke();
}

void DuriRadiDurozavEventsManager::OnCloseSettings() const
{
    MetaGameEvents::Get().onCloseSettings.Invoke();
}

// Raises the event at once; any queueing is up to the listeners.
void DuriRadiDurozavEventsManager::AddWinningStreakActivationPopupToQueue() const
{
    MetaGameEvents::Get().openWinningStreakActivationPopup.Invoke();
}

void DuriRadiDurozavEventsManager::OpenWinningStreakInfoPopup() const
{
    MetaGameEvents::Get().openWinningStreakInfoPopup.Invoke();
}

// The balance is not checked here, so the caller has to know that coins are short.
void DuriRadiDurozavEventsManager::TryShowNeedMoreCoinsPopup(StoreOpenOrigin origin) const
{
    MetaGameEvents::Get().openNeedMoreCoinsPopup.Invoke(origin);
}

void DuriRadiDurozavEventsManager::OnStarsScreenShow() const
{
    MetaGameEvents::Get().onStarsScreenShowEvent.Invoke();
}

void DuriRadiDurozavEventsManager::OnProductPurchaseSucceedOrFailedPopup(bool success) const
{
    MetaGameEvents::Get().onProductPurchaseSucceedOrFailedPopup.Invoke(success);
}

// Raises a different event from the variant without a callback, so a listener of one does not hear
// the other. The callback is only handed on: it runs if a listener calls it, and with no listener
// it does not run at all.
void DuriRadiDurozavEventsManager::OnProductPurchaseSucceedOrFailedPopupCallback(std::function<void()> callback,
                                                                                 bool success) const
{
    MetaGameEvents::Get().onActionProductPurchaseSucceedOrFailedPopup.Invoke(std::move(callback), success);
}

void DuriRadiDurozavEventsManager::StartCollectablesHandlers() const
{
    MetaGameEvents::Get().startCollectableHandlers.Invoke();
}

void DuriRadiDurozavEventsManager::StopCollectablesHandlers() const
{
    MetaGameEvents::Get().stopCollectableHandlers.Invoke();
}

}
