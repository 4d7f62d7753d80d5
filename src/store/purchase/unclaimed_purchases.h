#pragma once

/// A deferred payment clears when no buyer is waiting for it, perhaps before the meta-game has started. To grant it all
/// the same, and once only, this stores how many entries of the lifetime purchase log have had their goods. What is
/// delivered again at every start is in that log once.
namespace Tumbletile::UnclaimedPurchases
{

/// Before the market starts. Without a stored count, all that is in the log counts as granted.
void StartCounting();

/// Adds the goods of the entries that have not had them to the meta-game's.
void Grant();

/// The log's newest entry has a buyer, who grants it.
void LeaveToBuyer();

}
