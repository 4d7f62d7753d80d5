/*
 * Finds how a reward is shown through a string key joined from its ids. Init must run after the
 * entries are read and before the first lookup, because lookups use only the index that it builds.
 */
#include "metagame/rewards/reward_view_database.h"

#include "foundation/logging/debug.h"
#include "metagame/config/typed_entry.h"
#include "metagame/rewards/reward_asset_reference.h"

namespace Tumbletile
{

std::string RewardViewDatabase::GetStringCombo(const std::vector<InventoryItemId>& ids)
{
    std::string key;
    // The order of the ids counts: the same ids in another order make another key. Amounts play no
    // part.
    for (const InventoryItemId& id : ids)
        key += Format("{0}_{1}", id.itemId, id.isUnlimited);
    return key;
}

void RewardViewDatabase::Init()
{
    // Cleared first, so that a second Init does not clash with the keys of the first.
    _rewardIdToViewDictionary.clear();
    for (const auto& entry : rewardTemplates)
    {
        const std::string key = GetStringCombo(entry->rewardIds);
        Debug::Log("KEY IS : " + key);
        // emplace keeps the earlier entry and reports false when the key is taken.
        if (!_rewardIdToViewDictionary.emplace(key, entry).second)
            throw ArgumentException("Two reward views serve " + key);
    }
}

const RewardAssetReference& RewardViewDatabase::GetRewardTemplateFor(const std::vector<RewardContents>& contents) const
{
    std::vector<InventoryItemId> ids;
    for (const RewardContents& content : contents)
        ids.push_back(content.itemIdToReward);

    const std::string key = GetStringCombo(ids);
    const auto found = _rewardIdToViewDictionary.find(key);
    if (found == _rewardIdToViewDictionary.end())
        throw KeyNotFoundException("No reward view serves " + key);
    return *found->second;
}

void RewardViewDatabase::Fields(JsonFields& field)
{
    TypedEntry<RewardAssetReference, DoubleWeeklyTokenRewardAssetReference>::List(field, "m_RewardTemplates",
                                                                                  rewardTemplates);
}

}
