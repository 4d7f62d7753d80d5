/*
 * Keeps the bank's lives as a list of rows and stores that list as its record. A change is not
 * applied here but handed to the lives bank controller, and the amount is set from the number of
 * rows on loading.
 */
#include "metagame/goods/lives_bank_inventory_item.h"

#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int LivesPerRow = 1;

struct LivesBankInventorySaveData
{
    LivesBankInventoryItem::Lives livesHeld;

    void Fields(JsonFields& field) { field("LivesHeld", livesHeld); }

    /// Every way into the bank gives a row of one life; the development menu's rows of none are kept.
    void HoldToRange(RangeCheck& range)
    {
        for (ReceivedLifeInfo& life : livesHeld)
            range("amount", life.amount, 0, LivesPerRow);
    }
};

// A negative count becomes 0, as it would otherwise turn into a huge vector size; a negative
// change therefore gives the bank no rows.
LivesBankInventoryItem::Lives FreeLives(int count)
{
    return LivesBankInventoryItem::Lives(std::max(count, 0),
                                         {.sender = ReceivedLifeInfo::FreeLivesSender, .amount = LivesPerRow});
}

}

void LivesBankInventoryItem::ChangeBy(int amountToChangeBy, bool)
{
    LivesBankController::Get()->GiveMultipleLivesToBank(FreeLives(amountToChangeBy));
    Save();
}

void LivesBankInventoryItem::Save()
{
    SaveStored(SaveKey(), LivesBankInventorySaveData{_livesHeld});
}

void LivesBankInventoryItem::Load()
{
    if (auto stored = LoadStored<LivesBankInventorySaveData>(SaveKey()))
        _livesHeld = std::move(stored->livesHeld);
    else
    {
        // Without a readable record the bank starts with free lives, 3 rows for a `startingAmount`
        // of 3, and stores them at once.
        _livesHeld = FreeLives(startingAmount);
        Save();
    }
    SetToAmount(static_cast<int>(_livesHeld.size()));
}

}
