#include "metagame/collectables/collectable_data.h"

#include "runtime/format.h"

namespace Tumbletile
{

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
    return Format("Name: {0}, startingAmount: {1}, amountCollected: {2}, losableItem: {3}, multiplier: {4}", Name(),
                  startingAmount, AmountCollected(), losableItem, _collectedAmountMultiplier);
}

}
