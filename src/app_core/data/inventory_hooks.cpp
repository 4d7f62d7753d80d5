/*
 * Swaps the grant of a hooked item for an item the player lacks. MakeHookHandler picks a handler
 * by name, SetHookConfig reads its candidate list from JSON text, and Apply drops the candidates
 * already held and passes one of the rest back to the inventory. The two handlers differ only in
 * which one they choose.
 */
#include "app_core/data/inventory_hooks.h"

#include "app_core/data/data_cache_lite.h"
#include "app_core/data/inventory.h"
#include "runtime/random.h"

namespace Tumbletile::MainLib
{

namespace
{

struct HookDataConverter
{
    // Empty settings are written as the text of an empty object, so they come back through Read as
    // "{}" and not as an empty string.
    static Json Write(const std::string& data) { return data.empty() ? "{}" : data; }
    /// A string is what `Write` gave, and so is JSON text already.
    static std::string Read(const Json& json) { return json.IsString() ? json.AsString() : json.ToString(); }
};

/// Grants one of its listed items that the inventory does not hold.
class NotExistHook : public IInventoryHookHandler
{
public:
    void SetHookConfig(const HookConfig& config) override
    {
        // When no value can be had from the text, the list is empty and Apply grants nothing.
        _data = DataCacheLite::Deserialize<Data>(config.data).value_or(Data{});
    }

    void Apply(IInventory& inventory) const override
    {
        // Works on a copy, as the configured list must stay whole for later grants. With A and B
        // listed and A held, only B is left.
        auto missing = _data.items;
        std::erase_if(missing, [&](const ItemConfig& item) { return inventory.HasItem(item.itemId); });
        // Choose needs at least one entry: front() on an empty vector is undefined.
        if (!missing.empty())
            inventory.AddItemConfig(Choose(missing));
    }

private:
    struct Data
    {
        std::vector<ItemConfig> items;

        void Fields(JsonFields& field) { field("Items", items); }
    };

    virtual ItemConfig Choose(const std::vector<ItemConfig>& missing) const = 0;

    Data _data;
};

class InventoryHookFirstNotExist : public NotExistHook
{
    ItemConfig Choose(const std::vector<ItemConfig>& missing) const override { return missing.front(); }
};

class InventoryHookRandomNotExist : public NotExistHook
{
    ItemConfig Choose(const std::vector<ItemConfig>& missing) const override { return Random::Pick(missing); }
};

}

void HookConfig::Fields(JsonFields& field)
{
    field("ItemId", itemId);
    field("Hook", hook);
    field("Data", data, HookDataConverter{});
}

std::unique_ptr<IInventoryHookHandler> MakeHookHandler(std::string_view hook)
{
    if (hook == "hook_first_not_exist")
        return std::make_unique<InventoryHookFirstNotExist>();
    if (hook == "hook_random_not_exist")
        return std::make_unique<InventoryHookRandomNotExist>();
    return nullptr;
}

}
