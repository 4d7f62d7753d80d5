/*
 * Keeps the count of one kind and variant during a level, and sorts such counts for display. Of
 * splits them into single views and groups, and TotalCollected gives the number for a group.
 */
#include "metagame/collectables/collectable_data.h"

#include "runtime/format.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

// Starts with nothing collected. The kind must not be null, because its LosableItem is read here
// and copied, so a later change to the kind does not reach this object.
CollectableData::CollectableData(const CollectableGameplayData& wanted)
    : CollectableData(wanted.IconVariationIndex, wanted.Collectable, wanted.AmountToInstantiate, 0,
                      wanted.AmountMultiplier, wanted.Collectable->LosableItem)
{
}

CollectableData::CollectableData(int iconVariationIndex, Ref<Collectable> collectableDefinition, int amount,
                                 int collectedAmount, int amountMultiplier, bool isLosable)
    : IconVariationIndex(iconVariationIndex),
      startingAmount(amount),
      losableItem(isLosable),
      _collectableDefinition(std::move(collectableDefinition)),
      _amountCollected(collectedAmount),
      _collectedAmountMultiplier(amountMultiplier)
{
}

std::string CollectableData::ToString() const
{
    // The collected amount is printed with the multiplier already applied: 4 tiles at multiplier 3
    // print as 12, beside the 3.
    return Format("Name: {0}, startingAmount: {1}, amountCollected: {2}, losableItem: {3}, multiplier: {4}", Name(),
                  startingAmount, AmountCollected(), losableItem, _collectedAmountMultiplier);
}

CollectableViewsPlan CollectableViewsPlan::Of(std::span<const CollectableData> collectables)
{
    CollectableViewsPlan plan;
    // Keyed by the kind's identity, so variants of one kind meet in one group. Variants A0 and A1
    // of a kind with a group icon, with B without one between them, give single {B} and one group
    // {A0, A1}.
    OrderedMap<Ref<Collectable>, std::vector<CollectableData>> groups;
    for (const CollectableData& collectable : collectables)
    {
        if (collectable.GroupIcon())
            groups[collectable.GetCollectableDefinition()].push_back(collectable);
        else
            plan.single.push_back(collectable);
    }
    for (auto& [kind, members] : groups)
        plan.groups.push_back(std::move(members));
    return plan;
}

int CollectableViewsPlan::TotalCollected(std::span<const CollectableData> members)
{
    // Members may have different multipliers: 4 tiles at 3 and 5 tiles at 1 make 17. No members
    // give 0.
    int amount = 0;
    for (const CollectableData& member : members)
        amount += member.AmountCollected();
    return amount;
}

}
