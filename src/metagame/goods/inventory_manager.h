#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/event.h"
#include "runtime/time_span.h"

#include <map>

namespace Tumbletile
{

class BaseTimerController;
class GameInventoryItem;
class InventoryItemsDatabase;
class RewardAssetReference;
class RewardView;
class RewardViewDatabase;
class Tween;
class TutorialStep;

namespace Ui
{
class Label;
}

/// The player's goods, by id. The data hub owns it. An id that no item has throws `KeyNotFoundException`, except in
/// `GetAmountOf` and `TryGetItemById`.
class InventoryManager
{
public:
    /// Raised after every change made through a manager, whether or not the item's own listeners were notified.
    static Event<Ref<GameInventoryItem>>& InventoryItemChanged();

    /// Sets up and loads every item.
    InventoryManager(const InventoryItemsDatabase& itemsDatabase, Ref<RewardViewDatabase> rewardViewDatabase);

    /// Empty for an unknown id.
    Ref<GameInventoryItem> TryGetItemById(std::string_view id) const;
    const std::string& GetConstantItemKey(std::string_view id) const;
    int GetAmountOf(std::string_view id) const;
    bool GetUnlimitedState(std::string_view id) const;
    Ref<BaseTimerController> GetUnlimitedTimerOf(std::string_view id) const;
    Ref<BaseTimerController> GetSpecialTimerOfLives() const;

    /// Stores the item, and returns its new amount.
    int ChangeInventoryItemAmount(std::string_view id, int amount, bool notifyListeners);
    void AddTimeSpanForUnlimited(std::string_view id, TimeSpan duration, bool notifyListeners);

    /// False when the player has too few. An unlimited item is free.
    bool Consume(std::string_view id, int amount);
    void InvokeItemChangedEvent(std::string_view id) const;
    void Save() const;

    int GetLevelToShowTutorialForItem(const InventoryItemId& id) const;
    std::string GetTutorialStepLocalizationKeyForItem(const InventoryItemId& id) const;
    bool IsTutorialCompleteForItem(const InventoryItemId& id) const;
    void SetItemTutorialToCompleted(const InventoryItemId& id);

    const RewardAssetReference& GetRewardReferenceFor(const BaseReward& reward) const;
    Sprite GetRewardIconFor(const BaseReward& reward) const;
    Template<RewardView> GetRewardViewTemplateFor(const BaseReward& reward) const;

    /// These two show the reward's first content.
    std::string GetAmountForRewardFormattedText(const BaseReward& reward) const;
    Tween GetAmountForRewardedFormattedAnimation(const BaseReward& reward, Ref<Ui::Label> label, int prevAmount,
                                                 float duration) const;

    /// One reward for each id, in the order of first appearance. Ids that sum to less than 1 are left out.
    static RewardList GroupItemsInABaseRewardsList(const std::vector<InventoryItemId>& itemIdsToKeep,
                                                   const RewardList& rewards);
    static RewardList GroupTwoBaseRewardsLists(const RewardList& listA, const RewardList& listB);

    /// Counts all ids of the item together.
    static int GetTotalAmountOfItemsInABaseRewardsList(const InventoryItemId& itemIdToSearch,
                                                       const RewardList& rewards);

    /// Counts exactly these ids.
    static int GetTotalAmountOfItemsInABaseRewardsList(const std::vector<InventoryItemId>& itemIdsToSearch,
                                                       const RewardList& rewards);

private:
    GameInventoryItem& ItemOf(std::string_view id) const;
    TutorialStep& TutorialStepOf(const InventoryItemId& id) const;

    std::vector<Ref<GameInventoryItem>> _items;
    std::map<std::string, Ref<GameInventoryItem>, std::less<>> _idToInventoryItemDictionary;
    Ref<RewardViewDatabase> _rewardViewDatabase;
};

}
