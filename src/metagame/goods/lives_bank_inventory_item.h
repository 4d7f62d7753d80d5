#pragma once

#include "metagame/goods/game_inventory_item.h"
#include "metagame/lives_bank/received_life_info.h"

namespace Tumbletile
{

/// The lives that the community has sent and that the player keeps in store.
class LivesBankInventoryItem final : public GameInventoryItem
{
public:
    using Lives = std::vector<ReceivedLifeInfo>;

    /// The one list, in arrival order. The lives bank changes it in place, and then saves this item.
    Lives& GetHeldLives() { return _livesHeld; }
    void UpdateLivesHeld(Lives lives) { _livesHeld = std::move(lives); }

    /// Hands that many free lives to the bank, which notifies its own listeners.
    void ChangeBy(int amountToChangeBy, bool notifyListeners) override;
    void Save() override;
    void Load() override;

private:
    Lives _livesHeld;
};

}
