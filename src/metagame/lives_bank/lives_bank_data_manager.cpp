/*
 * Reads and changes the list of gifts that the inventory item holds, fetching that item on first
 * use. Adding and removing both end in Save, which updates the item's amount from the list before
 * storing it.
 */
#include "metagame/lives_bank/lives_bank_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/lives_bank_inventory_item.h"

#include <algorithm>

namespace Tumbletile
{

Ref<LivesBankDataManager> LivesBankDataManager::Get()
{
    return World::Find<LivesBankDataManager>(Inactive::Include);
}

void LivesBankDataManager::AddNewLife(const ReceivedLifeInfo& life)
{
    Lives().push_back(life);
    Save();
}

void LivesBankDataManager::RemoveLife(const ReceivedLifeInfo& life)
{
    auto& lives = Lives();
    if (const auto found = std::ranges::find(lives, life); found != lives.end())
        lives.erase(found);
    Save();
}

void LivesBankDataManager::Save()
{
    // Counts gifts and not lives: a gift of 5 and a gift of 1 make 2.
    const int count = static_cast<int>(Lives().size());
    _inventoryItem->SetToAmount(count);
    _inventoryItem->Save();
}

void LivesBankDataManager::Load()
{
    _inventoryItem = GameInventoryItem::WithKey(ConstantsDEZ::LIVES_BANK_KEY).As<LivesBankInventoryItem>();
}

std::vector<ReceivedLifeInfo>& LivesBankDataManager::Lives()
{
    if (!_inventoryItem)
        Load();
    return _inventoryItem->GetHeldLives();
}

}
