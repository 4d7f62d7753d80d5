#pragma once

#include "challenges/core/challenge_data_manager.h"
#include "metagame/lives_bank/received_life_info.h"

namespace Tumbletile
{

class LivesBankInventoryItem;

/// The banked lives. The list itself is the goods item's, and every change is stored through that item at once.
class LivesBankDataManager : public ChallengeDataManager
{
public:
    /// Empty while no loaded scene has one.
    static Ref<LivesBankDataManager> Get();

    /// Oldest first.
    const std::vector<ReceivedLifeInfo>& GetLivesHeld() { return Lives(); }
    void AddNewLife(const ReceivedLifeInfo& life);

    /// Removes the first that equals it.
    void RemoveLife(const ReceivedLifeInfo& life);

    void Save() override;
    void Load() override;
    void Initialise() override { Load(); }

private:
    /// Loads first, if that has not happened.
    std::vector<ReceivedLifeInfo>& Lives();

    Ref<LivesBankInventoryItem> _inventoryItem;
};

}
