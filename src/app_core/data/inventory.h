#pragma once

#include "app_core/data/cloud_provider.h"
#include "app_core/data/inventory_hooks.h"
#include "app_core/data/inventory_item.h"
#include "app_core/modules/module.h"

#include <map>
#include <set>

namespace Tumbletile
{

class IDataCloud;
class IRemoteConfig;

namespace MainLib
{

/// What the player owns on the service side, such as the removal of ads. An empty id throws `ArgumentNullException`,
/// and a negative count `ArgumentException`.
class IInventory : public virtual IModuleStatus
{
public:
    static constexpr const char* CoinsItemId = "item_coin";

    Event<> OnInventoryChanged;
    /// For one item: the count as granted. For several: the counts as asked for.
    Event<const std::vector<Item>&> OnItemsAdded;
    /// For one item: the count that remains. For several: the counts taken.
    Event<const std::vector<Item>&> OnItemsRemoved;

    /// A grant stops at the item's capacity. A hooked item grants what its hook decides.
    virtual void AddItem(const std::string& itemId, int count) = 0;
    virtual void AddItems(std::vector<Item> items) = 0;
    /// False, and no change, when fewer are held.
    virtual bool RemoveItem(const std::string& itemId, int count) = 0;
    virtual void RemoveItems(std::vector<Item> items) = 0;

    virtual int GetItemsCount(const std::string& itemId) const = 0;
    virtual int GetItemsCapacity(const std::string& itemId) const = 0;
    virtual const std::vector<Item>& Items() const = 0;
    /// Null for an item without a hook.
    virtual std::shared_ptr<IInventoryHookHandler> GetHookHandler(const std::string& itemId) const = 0;

    void AddItemConfig(const ItemConfig& itemConfig) { AddItem(itemConfig.itemId, itemConfig.count); }
    void AddItemConfigs(const std::vector<ItemConfig>& itemConfigs);
    bool IsHook(const std::string& itemId) const { return GetHookHandler(itemId) != nullptr; }
    bool HasItem(const std::string& itemId) const { return GetItemsCount(itemId) > 0; }

    int GetCoins() const { return GetItemsCount(CoinsItemId); }
    void AddCoins(int amount) { AddItem(CoinsItemId, amount); }
    bool IsEnoughCoins(int amount) const { return GetCoins() >= amount; }
    bool SpendCoins(int amount) { return RemoveItem(CoinsItemId, amount); }
};

/// The service inventory. Its record lives in the data cloud; its first items, hooks and capacities are remote.
class Inventory : public Module<Inventory>, public IInventory
{
public:
    static constexpr const char* RemoteConfigKey = "InventoryConfig";
    static constexpr const char* DataKey = "mainlib-inventory-data";

    void Initialize(IDataCloud& dataCloud, IRemoteConfig& remoteConfig);

    void AddItem(const std::string& itemId, int count) override;
    void AddItems(std::vector<Item> items) override;
    bool RemoveItem(const std::string& itemId, int count) override;
    void RemoveItems(std::vector<Item> items) override;

    int GetItemsCount(const std::string& itemId) const override;
    int GetItemsCapacity(const std::string& itemId) const override;
    const std::vector<Item>& Items() const override { return _data.items; }
    std::shared_ptr<IInventoryHookHandler> GetHookHandler(const std::string& itemId) const override;

    /// For the debug menu. The next configuration grants the first items again.
    void ClearInventory();

private:
    struct Config;

    struct Data
    {
        bool initialItemsAdded = false;
        std::vector<Item> items;

        void MergeItemsForHigherValue(const Data& other);
        void Fields(JsonFields& field);
    };

    Task<> ApplyConfigAsync();
    void RebuildHooks(const Config& config);
    void RebuildCapacities(const Config& config);

    bool TryApplyHook(const std::string& itemId);
    int Grant(const std::string& itemId, int count);
    bool TakeAway(const std::string& itemId, int count);

    Data LoadData() const;
    void SaveData() const;
    void DataChanged();
    void MergeFromCloud();
    void OnCloudDataUpdated(const std::vector<std::string>& ids);
    void OnAccountStatusChanged(AccountStatus status);

    IDataCloud* _dataCloud = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    Data _data;
    std::map<std::string, std::shared_ptr<IInventoryHookHandler>> _hooks;
    std::map<std::string, int> _capacities;
    std::set<std::string> _runningHooks;
};

}

}
