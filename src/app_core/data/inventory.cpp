/*
 * Counts items by id and stores the counts as one JSON text in an `IDataCloud`. An added item goes
 * to its id's hook if it has one, and otherwise through `Grant`, which stops at the capacity;
 * removals go through `TakeAway`. Changes end in `DataChanged`, which saves, syncs and raises
 * `OnInventoryChanged`. The remote configuration brings the initial items, hooks and capacities,
 * and counts arriving from the cloud are merged by the higher value. `Initialize` has to come
 * first, as saving without a store throws.
 */
#include "app_core/data/inventory.h"

#include "app_core/backend/remote_config.h"
#include "app_core/data/data_cache_lite.h"
#include "app_core/data/data_cloud.h"
#include "foundation/cache/damaged_record.h"

namespace Tumbletile::MainLib
{

namespace
{

struct ItemCapacityConfig
{
    std::string itemId;
    // Below 1, as by default, it sets no limit; see `GetItemsCapacity`.
    int capacity = 0;

    void Fields(JsonFields& field)
    {
        field("ItemId", itemId);
        field("Capacity", capacity);
    }
};

void Check(const std::string& itemId, int count = 0)
{
    // An empty id and a negative count throw, while a count of 0 passes.
    if (itemId.empty())
        throw ArgumentNullException("Item id cannot be null");
    if (count < 0)
        throw ArgumentException("Argument cannot be negative");
}

/// Before the first change, so that a bad entry does not leave a batch half done and unsaved.
void CheckAll(const std::vector<Item>& items)
{
    for (const Item& item : items)
        Check(item.itemId, item.count);
}

}

struct Inventory::Config
{
    std::vector<ItemConfig> initialItems;
    std::vector<HookConfig> hooks;
    std::vector<ItemCapacityConfig> capacities;

    void Fields(JsonFields& field)
    {
        field("InitialItems", initialItems);
        field("Hooks", hooks);
        field("Capacities", capacities);
    }
};

void IInventory::AddItemConfigs(const std::vector<ItemConfig>& itemConfigs)
{
    std::vector<Item> items;
    for (const ItemConfig& config : itemConfigs)
        items.push_back({config.itemId, config.count});
    // Goes through `AddItems`, so one entry with an empty id or a negative count throws before
    // anything is added.
    AddItems(std::move(items));
}

void Inventory::Data::MergeItemsForHigherValue(const Data& other)
{
    for (const Item& item : other.items)
    {
        // An id held on one side only is kept. With 3 here and 5 in `other` the result is 5, not
        // 8, so merging the same data again changes nothing.
        const auto own = std::ranges::find(items, item.itemId, &Item::itemId);
        if (own == items.end())
            items.push_back(item);
        else
            own->count = std::max(own->count, item.count);
    }
}

void Inventory::Data::Fields(JsonFields& field)
{
    field("InitialItemsAdded", initialItemsAdded);
    field("Items", items);
}

void Inventory::Initialize(IDataCloud& dataCloud, IRemoteConfig& remoteConfig)
{
    if (_dataCloud)
        return;
    Debug::LogBreadcrumb(this, "Initialize");
    _dataCloud = &dataCloud;
    _remoteConfig = &remoteConfig;
    dataCloud.DataUpdated.Add(this, &Inventory::OnCloudDataUpdated);
    dataCloud.AccountStatusChanged.Add(this, &Inventory::OnAccountStatusChanged);
    // Loaded before the configuration is applied, because `ApplyConfigAsync` reads
    // `initialItemsAdded` from it to decide whether to give the initial items.
    _data = LoadData();
    remoteConfig.ApplyOnEveryFetch(this, &Inventory::ApplyConfigAsync);
}

void Inventory::AddItem(const std::string& itemId, int count)
{
    // A hook takes the place of counting: `count` is not used, and this call raises no
    // `OnItemsAdded` of its own, but the inventory is still saved.
    if (!TryApplyHook(itemId))
    {
        Check(itemId, count);
        if (count == 0)
            return;
        // May be less than asked. With a capacity of 10 and 8 held, adding 5 grants 2, and the
        // event reports 2.
        const int granted = Grant(itemId, count);
        OnItemsAdded.InvokeGuarded({{itemId, granted}});
    }
    DataChanged();
}

void Inventory::AddItems(std::vector<Item> items)
{
    CheckAll(items);
    for (const Item& item : items)
    {
        // The hook is tried before the count is looked at, so a hooked entry with a count of 0
        // still runs its hook.
        if (!TryApplyHook(item.itemId) && item.count > 0)
            Grant(item.itemId, item.count);
    }
    DataChanged();
    // Carries the list as it was passed in, hooked entries included, and not the amounts granted.
    OnItemsAdded.Invoke(items);
}

bool Inventory::RemoveItem(const std::string& itemId, int count)
{
    Check(itemId, count);
    if (count == 0)
        return true;
    if (!TakeAway(itemId, count))
        return false;
    // Read before `DataChanged`, whose sync and handlers may alter the count. The event carries
    // what is left: taking 2 from 5 reports 3.
    const Item remaining{itemId, GetItemsCount(itemId)};
    DataChanged();
    OnItemsRemoved.Invoke({remaining});
    return true;
}

// Taken by value, because `ClearInventory` passes `_data.items`, the very list that `TakeAway`
// changes during the loop.
void Inventory::RemoveItems(std::vector<Item> items)
{
    CheckAll(items);
    std::vector<Item> removed;
    for (const Item& item : items)
    {
        // Entries stand alone: one that asks for more than is held is skipped, and the rest are
        // still taken. The event lists only those that succeeded, with the counts asked for.
        if (item.count == 0 || TakeAway(item.itemId, item.count))
            removed.push_back(item);
    }
    DataChanged();
    OnItemsRemoved.Invoke(removed);
}

int Inventory::GetItemsCount(const std::string& itemId) const
{
    Check(itemId);
    const auto item = std::ranges::find(_data.items, itemId, &Item::itemId);
    return item == _data.items.end() ? 0 : item->count;
}

int Inventory::GetItemsCapacity(const std::string& itemId) const
{
    const auto capacity = _capacities.find(itemId);
    return capacity == _capacities.end() || capacity->second < 1 ? std::numeric_limits<int>::max() : capacity->second;
}

std::shared_ptr<IInventoryHookHandler> Inventory::GetHookHandler(const std::string& itemId) const
{
    Check(itemId);
    const auto hook = _hooks.find(itemId);
    return hook == _hooks.end() ? nullptr : hook->second;
}

void Inventory::ClearInventory()
{
    RemoveItems(_data.items);
    // Resets the whole record, `initialItemsAdded` included, and not just the items.
    _data = {};
    DataChanged();
}

Task<> Inventory::ApplyConfigAsync()
{
    Debug::LogBreadcrumb(this, "ApplyConfigAsync");
    auto config = co_await _remoteConfig->DeserializeAsync<Config>(RemoteConfigKey, "INV");
    if (!config)
        co_return;
    // The flag is set before the items are added, so the save inside `AddItemConfigs` already
    // holds it and a later fetch does not give them again.
    if (!std::exchange(_data.initialItemsAdded, true))
    {
        // `AddItems` throws on the first bad entry, which would cost the good ones too, so bad
        // ones are removed here.
        if (std::erase_if(config->initialItems,
                          [](const ItemConfig& item) { return item.itemId.empty() || item.count < 0; }))
            Debug::LogWarning("Skipping initial items without an id or with a negative count");
        AddItemConfigs(config->initialItems);
    }
    // Follows the initial items, so on the first configuration these are counted without hooks or
    // capacities.
    RebuildHooks(*config);
    RebuildCapacities(*config);
    DataChanged();
}

void Inventory::RebuildHooks(const Config& config)
{
    _hooks.clear();
    for (const HookConfig& hook : config.hooks)
    {
        std::shared_ptr<IInventoryHookHandler> handler = MakeHookHandler(hook.hook);
        if (!handler)
        {
            Debug::LogWarning("No hook handler for " + hook.hook);
            continue;
        }
        try
        {
            // Configured before it is registered, so a hook whose configuration throws does not
            // occupy the id. Of several valid hooks for one id, the first stays.
            handler->SetHookConfig(hook);
            if (!_hooks.try_emplace(hook.itemId, handler).second)
                Debug::LogWarning("Ignoring a second hook for " + hook.itemId);
        }
        catch (const JsonException& error)
        {
            Debug::LogWarning("Ignoring the hook for " + hook.itemId + ": " + error.Message());
        }
    }
}

void Inventory::RebuildCapacities(const Config& config)
{
    _capacities.clear();
    for (const auto& [itemId, capacity] : config.capacities)
    {
        // The first capacity given for an id stays.
        if (!_capacities.try_emplace(itemId, capacity).second)
            Debug::LogWarning("Ignoring a second capacity for " + itemId);
    }
}

bool Inventory::TryApplyHook(const std::string& itemId)
{
    const auto hook = GetHookHandler(itemId);
    if (!hook)
        return false;
    // Stops a cycle: if the hook of A adds B and the hook of B adds A, the second A is refused
    // here. It returns true, so that A is not counted as a plain item either.
    if (!_runningHooks.insert(itemId).second)
    {
        Debug::LogWarning("The hook for " + itemId + " leads back to itself");
        return true;
    }
    Guarded([&] { hook->Apply(*this); });
    _runningHooks.erase(itemId);
    return true;
}

int Inventory::Grant(const std::string& itemId, int count)
{
    // Taken in 64 bits so that the subtraction cannot overflow. Without a set capacity the limit
    // is the largest int: with 2147483640 held, adding 10 grants 7.
    const std::int64_t room = std::int64_t(GetItemsCapacity(itemId)) - GetItemsCount(itemId);
    const int granted = static_cast<int>(std::min<std::int64_t>(count, room));
    MainLib::AddItem(_data.items, itemId, granted);
    return granted;
}

bool Inventory::TakeAway(const std::string& itemId, int count)
{
    // All or nothing: a count larger than what is held changes nothing, so a removal cannot take a
    // count below zero.
    if (GetItemsCount(itemId) < count)
        return false;
    MainLib::AddItem(_data.items, itemId, -count);
    return true;
}

Inventory::Data Inventory::LoadData() const
{
    return OrEmptyIfDamaged(DataKey, [this] {
        // A store without this key gives empty data.
        return DataCacheLite::Deserialize<Data>(_dataCloud->LoadString(DataKey).value_or("")).value_or(Data{});
    });
}

void Inventory::SaveData() const
{
    if (!_dataCloud)
        throw ModuleNotInitializedException(typeid(*this));
    _dataCloud->SaveString(DataKey, DataCacheLite::Serialize(_data));
    // `Sync` pulls as well, so it may raise `DataUpdated` and merge into `_data` before this
    // returns.
    _dataCloud->Sync();
}

void Inventory::DataChanged()
{
    SaveData();
    OnInventoryChanged.Invoke();
}

void Inventory::MergeFromCloud()
{
    // Suppose local counts are queued as revision 6 and a remote 6 arrives: the remote one wins
    // the tie in `DataCloud`, is merged here, and a differing result is saved as 7.
    _data.MergeItemsForHigherValue(LoadData());
    DataChanged();
}

void Inventory::OnCloudDataUpdated(const std::vector<std::string>& ids)
{
    if (std::ranges::count(ids, DataKey) > 0)
        MergeFromCloud();
}

void Inventory::OnAccountStatusChanged(AccountStatus status)
{
    if (status == AccountStatus::LoggedIn || status == AccountStatus::LoggedInAnotherAccount)
        MergeFromCloud();
    else if (status == AccountStatus::LoggedOut || status == AccountStatus::LoggedOutFromCurrentAccount)
        SaveData();
}

}
