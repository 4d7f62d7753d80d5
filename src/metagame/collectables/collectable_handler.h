#pragma once

#include "metagame/collectables/collectable_gameplay_data.h"

#include <vector>

namespace Tumbletile
{

/// An event that puts collectables into levels and takes what a won level yields.
class ICollectableHandler
{
public:
    virtual ~ICollectableHandler() = default;

    virtual Ref<Collectable> GetCollectable() = 0;

    /// The amount is already multiplied.
    virtual void NotifyCollectableObtained(int amount, int iconVariationIndex) = 0;

    /// Empty while the event is not active.
    virtual std::vector<CollectableGameplayData> GetCollectablesGameplayData() = 0;
};

}
