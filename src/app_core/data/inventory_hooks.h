#pragma once

#include "runtime/json_record.h"

#include <memory>
#include <string>

namespace Tumbletile::MainLib
{

class IInventory;

/// Turns each grant of `itemId` into whatever the hook decides.
struct HookConfig
{
    std::string itemId;
    std::string hook;
    /// The hook's own settings, as JSON text.
    std::string data;

    void Fields(JsonFields& field);
};

/// Grants something in the place of a hooked item.
class IInventoryHookHandler
{
public:
    virtual ~IInventoryHookHandler() = default;

    virtual void SetHookConfig(const HookConfig& config) = 0;
    virtual void Apply(IInventory& inventory) const = 0;
};

/// The handler of "hook_first_not_exist" or "hook_random_not_exist"; null for any other name.
std::unique_ptr<IInventoryHookHandler> MakeHookHandler(std::string_view hook);

}
