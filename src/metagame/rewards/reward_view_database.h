#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/rewards/base_reward.h"

#include <map>

namespace Tumbletile
{

class RewardAssetReference;

/// Finds the icon and the view of a reward by the ids that it holds.
class RewardViewDatabase : public DataAsset
{
public:
    std::vector<std::shared_ptr<RewardAssetReference>> rewardTemplates;

    /// The key of these ids, such as "coins_Falselives_True".
    static std::string GetStringCombo(const std::vector<InventoryItemId>& ids);

    /// Indexes the entries. Throws `ArgumentException` when two serve the same ids.
    void Init();

    /// Throws `KeyNotFoundException`.
    const RewardAssetReference& GetRewardTemplateFor(const std::vector<RewardContents>& contents) const;

    void Fields(JsonFields& field);

private:
    std::map<std::string, std::shared_ptr<RewardAssetReference>> _rewardIdToViewDictionary;
};

}
