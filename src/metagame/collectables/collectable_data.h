#pragma once

#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectable_gameplay_data.h"

namespace Tumbletile
{

/// What one level attempt holds of a kind and variant: how many tiles were placed, and how many are cleared.
class CollectableData
{
public:
    explicit CollectableData(const CollectableGameplayData& wanted);
    CollectableData(int iconVariationIndex, Ref<Collectable> collectableDefinition, int amount, int collectedAmount,
                    int amountMultiplier, bool isLosable);

    int IconVariationIndex;
    int startingAmount;
    bool losableItem;

    CollectableData CreateClone() const { return *this; }

    /// With the multiplier applied.
    int AmountCollected() const { return _amountCollected * _collectedAmountMultiplier; }
    void CollectAmount(int tiles) { _amountCollected += tiles; }

    const Ref<Collectable>& GetCollectableDefinition() const { return _collectableDefinition; }
    bool IsSameCollectable(const Ref<Collectable>& collectable) const { return _collectableDefinition == collectable; }
    const std::string& Name() const { return _collectableDefinition->Name(); }
    int Priority() const { return _collectableDefinition->priority; }
    Sprite Icon() const { return _collectableDefinition->Icon(IconVariationIndex); }
    Sprite GameplayIcon() const { return _collectableDefinition->GameplayIcon(); }
    Sprite GroupIcon() const { return _collectableDefinition->GroupIcon(); }

    std::string ToString() const;

private:
    Ref<Collectable> _collectableDefinition;
    int _amountCollected;
    int _collectedAmountMultiplier;
};

}
