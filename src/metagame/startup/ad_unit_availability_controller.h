#pragma once

#include "runtime/ref.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

/// Keeps each kind of ad from new players, by lending them its suppression item until they reach its starting level.
/// The start-up controller owns it.
class AdUnitAvailabilityController : public Object
{
public:
    /// The item was lent because of the player's level, and not bought.
    static bool IsItemDueToLevelIndex(const std::string& adType);

    /// Checks once, as soon as the service inventory is ready.
    Task<> CheckWhenInventoryIsReady();

    /// Lends or takes back each item, according to the player's level.
    void CheckAdsStartingLevel() const;

    bool IsNoAdsItemPurchased() const;
    bool IsNoInterstitialsItemPurchased() const;
    bool IsAnyNoAdsItemPurchased() const { return IsNoAdsItemPurchased() || IsNoInterstitialsItemPurchased(); }
};

}
