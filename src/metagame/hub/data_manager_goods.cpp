/*
 * Moves coins, lives and other items in and out of the player's inventory and forwards item
 * queries to the inventory manager, which holds the amounts, so no balance is kept here. Spending
 * goes through a coin check and a negative amount change, and coins spent while a level is open
 * are also noted on that level's record. Granting takes the opposite path, either as a count or as
 * minutes of unlimited use. The compact store is the link to the level flow, since opening it can
 * pause the level clock until it closes.
 */
#include "metagame/hub/data_manager.h"

#include "engine/tween/tween.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/goods/power_up_price_settings.h"
#include "metagame/hub/purchase_flow.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"

namespace Tumbletile
{

using namespace ConstantsDEZ;

// Spending.

bool DataManager::CanAfford(int coins) const
{
    // A balance equal to the price is enough: 100 coins can pay a cost of 100.
    return GetInventoryAmountOf(COINS_KEY) >= coins;
}

// Does not check the balance, so callers need CanAfford first, as BuyRevive does. Spending 100
// changes the inventory by -100 and reports a positive 100 to the open level; with no level open,
// only the balance changes.
void DataManager::SpendCoins(int coins)
{
    _inventoryManager->ChangeInventoryItemAmount(COINS_KEY, -coins, true);
    if (_currentLevelRuntimeData)
        _currentLevelRuntimeData->UpdateCoinsSpent(coins);
}

void DataManager::OpenCompactStore(StoreOpenOrigin origin, bool isExpand, bool stopLevelTimer)
{
    // Stays empty when the clock was not asked to stop, so closing the store then leaves the timer
    // alone.
    Action onClose;
    if (stopLevelTimer)
    {
        StopLevelTimer();
        // ResumeLevelTimer restarts the clock only from the paused state, so a store closed after
        // the level was decided does not set it running again.
        onClose = [this] { ResumeLevelTimer(); };
    }
    _dezView->OpenCompactStore(origin, isExpand, std::move(onClose));
}

// The price is taken without a balance check, so affordability has to be settled before this call.
void DataManager::BuyItem(const PowerUpPriceSettings& itemSettings)
{
    SpendCoins(itemSettings.coinsCost);
    _inventoryManager->ChangeInventoryItemAmount(itemSettings.key, itemSettings.packAmount, true);
}

// False means nothing was spent. On true the coins are already gone, and the revive itself is left
// to the caller.
bool DataManager::BuyRevive(int coinsRequired)
{
    if (!CanAfford(coinsRequired))
        return false;
    SpendCoins(coinsRequired);
    return true;
}

bool DataManager::RefillLives()
{
    if (!CanAfford(LivesRefillCost))
    {
        OpenCompactStore(StoreOpenOrigin::Lives, false, false);
        return false;
    }
    // Charged directly instead of through SpendCoins, so a refill is not counted in the level's
    // spent coins.
    _inventoryManager->ChangeInventoryItemAmount(COINS_KEY, -LivesRefillCost, true);
    _inventoryManager->ChangeInventoryItemAmount(LIVES_KEY, MAX_LIVES, true);
    return true;
}

void DataManager::PurchaseProduct(std::string productId, std::string origin, std::string storeType,
                                  ProductAction onPurchased, ProductAction onFailed)
{
    // Nothing is granted here; the request and both callbacks are handed over to the purchase
    // flow.
    _purchaseFlow->PurchaseProduct({
        .storeOrigin = std::move(origin),
        .storeType = std::move(storeType),
        .productId = std::move(productId),
        .onPurchased = std::move(onPurchased),
        .onFailed = std::move(onFailed),
    });
}

// Granting.

void DataManager::BuyItemFromStore(std::string_view key, int amount, bool notifyListeners)
{
    // A zero amount makes no inventory call at all, so it requests no notification either.
    if (amount != 0)
        _inventoryManager->ChangeInventoryItemAmount(key, amount, notifyListeners);
}

void DataManager::BuyUnlimitedItemFromStore(std::string_view key, int amount, bool notifyListeners)
{
    // The amount is in minutes: 30 adds a span of half an hour.
    if (amount != 0)
        _inventoryManager->AddTimeSpanForUnlimited(key, TimeSpan::FromMinutes(amount), notifyListeners);
}

void DataManager::UpdateUserInventoryFromRewards(const RewardList& rewards, bool updateCoinsAmountOnUI)
{
    for (const BaseReward& reward : rewards)
        UpdateUserInventoryFromReward(reward, updateCoinsAmountOnUI);
}

void DataManager::UpdateUserInventoryFromReward(const BaseReward& reward, bool updateCoinsAmountOnUI)
{
    for (const auto& [id, amount] : reward.rewardContents)
    {
        const auto item = _inventoryManager->TryGetItemById(id.itemId);
        // An id the inventory does not know is skipped, and the reward's remaining entries are
        // still granted.
        if (!item)
            continue;
        if (id.isUnlimited)
            _inventoryManager->AddTimeSpanForUnlimited(item->itemKey, TimeSpan::FromMinutes(amount), true);
        else
            _inventoryManager->ChangeInventoryItemAmount(item->itemKey, amount,
                                                         updateCoinsAmountOnUI || item->itemKey != COINS_KEY);
    }
}

void DataManager::OnPowerUpsBought(const BaseReward& reward)
{
    // Amounts are applied as counts; isUnlimited is not read here, unlike in
    // UpdateUserInventoryFromReward.
    for (const auto& [id, amount] : reward.rewardContents)
        _inventoryManager->ChangeInventoryItemAmount(id.itemId, amount, true);
}

void DataManager::GetLifeFromLivesBank(int amount)
{
    _inventoryManager->ChangeInventoryItemAmount(LIVES_KEY, amount, true);
}

void DataManager::DebugChangeInventoryItemAmount(std::string_view key, int increaseAmount)
{
    _inventoryManager->ChangeInventoryItemAmount(key, increaseAmount, true);
}

void DataManager::DebugChangeUnlimitedItemState(std::string_view itemKey, TimeSpan timeSpanToAdd)
{
    _inventoryManager->AddTimeSpanForUnlimited(itemKey, timeSpanToAdd, true);
}

// Shortcuts.

Ref<BaseTimerController> DataManager::LivesTimer() const
{
    return _inventoryManager->GetSpecialTimerOfLives();
}

int DataManager::GetInventoryAmountOf(std::string_view powerUpKey) const
{
    return _inventoryManager->GetAmountOf(powerUpKey);
}

bool DataManager::GetUnlimitedStateOf(std::string_view itemKey) const
{
    return _inventoryManager->GetUnlimitedState(itemKey);
}

Ref<BaseTimerController> DataManager::GetUnlimitedTimerOf(std::string_view id) const
{
    return _inventoryManager->GetUnlimitedTimerOf(id);
}

void DataManager::InvokeItemChangedEvent(std::string_view id) const
{
    _inventoryManager->InvokeItemChangedEvent(id);
}

const std::string& DataManager::GetConstantItemKey(std::string_view id) const
{
    // Passes on the manager's reference without copying the string, so it must not outlive what
    // the manager refers to.
    return _inventoryManager->GetConstantItemKey(id);
}

Sprite DataManager::GetRewardIconFor(const BaseReward& reward) const
{
    return _inventoryManager->GetRewardIconFor(reward);
}

std::string DataManager::GetAmountForRewardFormattedText(const BaseReward& reward) const
{
    return _inventoryManager->GetAmountForRewardFormattedText(reward);
}

Tween DataManager::GetAmountForRewardedFormattedAnimation(const BaseReward& reward, Ref<Ui::Label> label,
                                                          int prevAmount, float duration) const
{
    return _inventoryManager->GetAmountForRewardedFormattedAnimation(reward, std::move(label), prevAmount, duration);
}

Template<RewardView> DataManager::GetRewardViewTemplateFor(const BaseReward& reward) const
{
    return _inventoryManager->GetRewardViewTemplateFor(reward);
}

int DataManager::GetLevelToShowTutorialForItem(const InventoryItemId& id) const
{
    return _inventoryManager->GetLevelToShowTutorialForItem(id);
}

bool DataManager::IsTutorialCompleteForItem(const InventoryItemId& id) const
{
    return _inventoryManager->IsTutorialCompleteForItem(id);
}

void DataManager::SetItemTutorialToCompleted(const InventoryItemId& id)
{
    _inventoryManager->SetItemTutorialToCompleted(id);
}

std::string DataManager::GetTutorialStepLocalizationKeyForItem(const InventoryItemId& id) const
{
    return _inventoryManager->GetTutorialStepLocalizationKeyForItem(id);
}

}
