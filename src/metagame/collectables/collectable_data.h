#pragma once

#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectable_gameplay_data.h"

#include <span>
#include <vector>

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

/// Gathered things as a screen shows them: each kind without a group icon one by one, and the others behind their
/// kind's group icon, one group for each kind in the order in which it first appears.
struct CollectableViewsPlan
{
    std::vector<CollectableData> single;
    std::vector<std::vector<CollectableData>> groups;

    static CollectableViewsPlan Of(std::span<const CollectableData> collectables);

    /// What a group's view shows.
    static int TotalCollected(std::span<const CollectableData> members);
};

}
