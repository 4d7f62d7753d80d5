#pragma once

#include "runtime/ref.h"

#include <string>

namespace Tumbletile
{

/// A sale whose offers are products of its own.
class ISaleOffers
{
public:
    virtual ~ISaleOffers() = default;

    /// Grants an offer that was paid for with no buyer waiting, and moves the sale's record on as buying it from the
    /// sale would have. False for a product that is not one of its offers.
    virtual bool GrantUnclaimedOffer(const std::string& productId) = 0;
};

}

/// A deferred payment clears when no buyer is waiting for it, perhaps before the meta-game has started. To grant it all
/// the same, and once only, this stores how many entries of the lifetime purchase log have had their goods. What is
/// delivered again at every start is in that log once. A sale's offer waits in a stored list until its sale is there
/// to grant it, in the same frame that takes it off the list.
namespace Tumbletile::UnclaimedPurchases
{

/// Before the market starts. Without a stored count, all that is in the log counts as granted.
void StartCounting();

/// Adds the goods of the entries that have not had them to the meta-game's.
void Grant();

/// The log's newest entry has a buyer, who grants it.
void LeaveToBuyer();

/// The sale grants its offers that are waiting now, and those that come with no buyer while it is there.
void AddSale(Ref<ISaleOffers> sale);

}
