/*
 * Finds the player's goods by id and passes every change on to the item that holds the amount. The
 * constructor fills one map in which several ids may lead to the same item, and all later calls go
 * through that map. A change made here runs in a fixed order: the item changes, is saved, and then
 * the event shared by all managers is raised. The static methods at the end need no manager state;
 * they add up reward lists by id, and either rebuild a list from the sums or return one number.
 */
#include "metagame/goods/inventory_manager.h"

#include "engine/tween/tween.h"
#include "foundation/logging/debug.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/goods/inventory_items_database.h"
#include "metagame/goods/lives_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/reward_asset_reference.h"
#include "metagame/rewards/reward_view_database.h"
#include "runtime/ordered_map.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Totals = OrderedMap<InventoryItemId, int>;

// Adds the rewards to `totals`, which is taken by value so that the sums of one list can be
// carried into the next. Rewards of 2 a, 1 b and 3 a give a = 5 and b = 1.
Totals TotalsOf(const RewardList& rewards, Totals totals = {})
{
    for (const BaseReward& reward : rewards)
    {
        for (const auto& [id, amount] : reward.rewardContents)
        {
            // Leaves an id that is already there as it is, so `Find` on the next line has an entry
            // to return and earlier sums are kept.
            totals.TryAdd(id, 0);
            int& total = *totals.Find(id);
            total = AddSaturated(total, amount);
        }
    }
    return totals;
}

// Each reward made here holds exactly one id. Sums below 1 are dropped after adding up, so +2 and
// -2 of an id give no reward at all.
RewardList OneRewardEach(const Totals& totals)
{
    RewardList rewards;
    for (const auto& [id, amount] : totals)
    {
        if (amount >= 1)
            rewards.push_back(BaseReward::Of(id, amount));
    }
    return rewards;
}

// Adds up by id first, so `counts` is asked once for each distinct id. Unlike in `OneRewardEach`,
// totals below 1 are counted too.
int SumWhere(const RewardList& rewards, const std::function<bool(const InventoryItemId&)>& counts)
{
    int sum = 0;
    for (const auto& [id, amount] : TotalsOf(rewards))
    {
        if (counts(id))
            sum = AddSaturated(sum, amount);
    }
    return sum;
}

bool IsAmong(const std::vector<InventoryItemId>& ids, const InventoryItemId& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

}

Event<Ref<GameInventoryItem>>& InventoryManager::InventoryItemChanged()
{
    // One event serves all managers. It is created on the first call, so listeners can subscribe
    // before a manager exists.
    static Event<Ref<GameInventoryItem>> event;
    return event;
}

InventoryManager::InventoryManager(const InventoryItemsDatabase& itemsDatabase,
                                   Ref<RewardViewDatabase> rewardViewDatabase)
    : _rewardViewDatabase(std::move(rewardViewDatabase))
{
    for (const auto& item : itemsDatabase.allInventoryItemsOfCurrentGame)
    {
        for (const InventoryItemId& id : item->possibleAssetIds)
        {
            // `emplace` keeps the existing entry and reports false. The key is `itemId` alone, so
            // an item that lists the same `itemId` twice, once as unlimited, throws as well.
            if (!_idToInventoryItemDictionary.emplace(id.itemId, item).second)
                throw ArgumentException("The inventory item id " + id.itemId + " is claimed twice");
        }
        _items.emplace_back(item);
        // The order matters: `Setup` makes parts that `Load` uses, such as the countdown of the
        // lives, and `Load` comes last so that a stored amount replaces the initial one.
        item->Setup();
        item->SetToInitialAmount();
        item->Load();
    }
}

Ref<GameInventoryItem> InventoryManager::TryGetItemById(std::string_view id) const
{
    const auto found = _idToInventoryItemDictionary.find(id);
    return found == _idToInventoryItemDictionary.end() ? nullptr : found->second;
}

// The reference outlives the local `item` because the map holds the item for as long as the
// manager lives.
GameInventoryItem& InventoryManager::ItemOf(std::string_view id) const
{
    const auto item = TryGetItemById(id);
    if (!item)
        throw KeyNotFoundException(Format("There is no inventory item with the id {0}", id));
    return *item;
}

const std::string& InventoryManager::GetConstantItemKey(std::string_view id) const
{
    return ItemOf(id).itemKey;
}

int InventoryManager::GetAmountOf(std::string_view id) const
{
    if (const auto item = TryGetItemById(id))
        return item->Amount();
    // An unknown id is logged and counts as 0, so a caller that only shows an amount carries on.
    Debug::LogException(Exception(Format("Inventory item: {0} not found in _idToInventoryItemDictionary", id)));
    return 0;
}

bool InventoryManager::GetUnlimitedState(std::string_view id) const
{
    const GameInventoryItem& item = ItemOf(id);
    return item.canHaveUnlimitedState && item.IsOn();
}

Ref<BaseTimerController> InventoryManager::GetUnlimitedTimerOf(std::string_view id) const
{
    return ItemOf(id).UnlimitedTimerCountdown();
}

Ref<BaseTimerController> InventoryManager::GetSpecialTimerOfLives() const
{
    // The cast is to a reference, so it throws `std::bad_cast` if the lives id leads to another
    // kind of item.
    return dynamic_cast<LivesInventoryItem&>(ItemOf(ConstantsDEZ::LIVES_KEY)).RefreshLivesTimer();
}

// The new amount need not be the old one plus `amount`, since an item may limit it: lives stay
// between 0 and their maximum. The event is raised even if the amount stayed the same.
int InventoryManager::ChangeInventoryItemAmount(std::string_view id, int amount, bool notifyListeners)
{
    GameInventoryItem& item = ItemOf(id);
    item.ChangeBy(amount, notifyListeners);
    // Whatever gave or took the goods stores its own record in this frame, and the two must agree after a crash.
    item.Save();
    InventoryItemChanged().Invoke(item);
    return item.Amount();
}

void InventoryManager::AddTimeSpanForUnlimited(std::string_view id, TimeSpan duration, bool notifyListeners)
{
    GameInventoryItem& item = ItemOf(id);
    item.ChangeUnlimitedItem(duration, notifyListeners);
    item.Save();
    InventoryItemChanged().Invoke(item);
}

// An unlimited item returns before anything is changed, saved or raised. With 2 held, a request
// for 3 returns false and changes nothing, while a request for 2 is taken.
bool InventoryManager::Consume(std::string_view id, int amount)
{
    if (GetUnlimitedState(id))
        return true;
    if (ItemOf(id).Amount() < amount)
        return false;
    ChangeInventoryItemAmount(id, -amount, true);
    return true;
}

// Notifies the item's own listeners and the shared event without changing or saving anything, for
// instance after a change made with `notifyListeners` false.
void InventoryManager::InvokeItemChangedEvent(std::string_view id) const
{
    GameInventoryItem& item = ItemOf(id);
    item.InvokeOnItemAmountChanged();
    InventoryItemChanged().Invoke(item);
}

void InventoryManager::Save() const
{
    for (const auto& item : _items)
        item->Save();
}

// The step can be changed although the method is const, because the item is held by reference;
// `SetItemTutorialToCompleted` relies on this.
TutorialStep& InventoryManager::TutorialStepOf(const InventoryItemId& id) const
{
    const GameInventoryItem& item = ItemOf(id.itemId);
    return id.isUnlimited ? *item.tutorialForThisItemUnlimited : *item.tutorialForThisItem;
}

int InventoryManager::GetLevelToShowTutorialForItem(const InventoryItemId& id) const
{
    return TutorialStepOf(id).tutorialLevelWantsToBeShown;
}

std::string InventoryManager::GetTutorialStepLocalizationKeyForItem(const InventoryItemId& id) const
{
    return TutorialStepOf(id).stepLocalizationString;
}

bool InventoryManager::IsTutorialCompleteForItem(const InventoryItemId& id) const
{
    return TutorialStepOf(id).isTutorialComplete;
}

void InventoryManager::SetItemTutorialToCompleted(const InventoryItemId& id)
{
    TutorialStepOf(id).isTutorialComplete = true;
    ItemOf(id.itemId).Save();
}

const RewardAssetReference& InventoryManager::GetRewardReferenceFor(const BaseReward& reward) const
{
    return _rewardViewDatabase->GetRewardTemplateFor(reward.rewardContents);
}

Sprite InventoryManager::GetRewardIconFor(const BaseReward& reward) const
{
    return GetRewardReferenceFor(reward).Icon();
}

Template<RewardView> InventoryManager::GetRewardViewTemplateFor(const BaseReward& reward) const
{
    return GetRewardReferenceFor(reward).rewardViewTemplate;
}

std::string InventoryManager::GetAmountForRewardFormattedText(const BaseReward& reward) const
{
    const auto& [id, amount] = reward.First();
    return ItemOf(id.itemId).GetAmountForRewardFormatted(id.isUnlimited, amount);
}

Tween InventoryManager::GetAmountForRewardedFormattedAnimation(const BaseReward& reward, Ref<Ui::Label> label,
                                                               int prevAmount, float duration) const
{
    const auto& [id, amount] = reward.First();
    return ItemOf(id.itemId).GetAmountForRewardedFormattedAnimation(id.isUnlimited, std::move(label), amount,
                                                                    prevAmount, duration);
}

RewardList InventoryManager::GroupItemsInABaseRewardsList(const std::vector<InventoryItemId>& itemIdsToKeep,
                                                          const RewardList& rewards)
{
    RewardList grouped = OneRewardEach(TotalsOf(rewards));
    // Grouping comes first, so each reward has a single id and `First()` stands for all of it. The
    // order of `itemIdsToKeep` has no effect on the result.
    std::erase_if(grouped,
                  [&](const BaseReward& reward) { return !IsAmong(itemIdsToKeep, reward.First().itemIdToReward); });
    return grouped;
}

RewardList InventoryManager::GroupTwoBaseRewardsLists(const RewardList& listA, const RewardList& listB)
{
    // The sums of `listA` are the start for `listB`, so ids of `listA` come first: 2 a, joined
    // with 1 b and 3 a, gives 5 a and then 1 b.
    return OneRewardEach(TotalsOf(listB, TotalsOf(listA)));
}

int InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(const InventoryItemId& itemIdToSearch,
                                                              const RewardList& rewards)
{
    return SumWhere(rewards, [&](const InventoryItemId& id) {
        // Each id is turned into its item's key before comparing, so `itemIdToSearch` must carry
        // that key and not another id of the item. The method is static and has no map of its own,
        // hence the way through the hub.
        return DataManager::Get()->GetConstantItemKey(id.itemId) == itemIdToSearch.itemId;
    });
}

int InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(const std::vector<InventoryItemId>& itemIdsToSearch,
                                                              const RewardList& rewards)
{
    return SumWhere(rewards, [&](const InventoryItemId& id) { return IsAmong(itemIdsToSearch, id); });
}

}
