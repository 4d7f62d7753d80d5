#pragma once

#include "runtime/json_converters.h"

#include <string>

namespace Tumbletile
{

/// Names one kind of goods in rewards, prices and configuration. In JSON it is "coins", or "lives:unlimited".
struct InventoryItemId
{
    std::string itemId = {};
    /// An amount of this id is minutes of unlimited use, and not a count.
    bool isUnlimited = false;

    auto operator<=>(const InventoryItemId&) const = default;
};

template <>
struct JsonConverter<InventoryItemId>
{
    static Json Write(const InventoryItemId& id);
    static InventoryItemId Read(const Json& json);
};

}
