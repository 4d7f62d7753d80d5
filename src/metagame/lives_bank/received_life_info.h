#pragma once

#include "runtime/json_fields.h"

#include <string>

namespace Tumbletile
{

/// One gift in the lives bank.
struct ReceivedLifeInfo
{
    /// Shown as it is.
    std::string sender;
    int amount = 0;

    bool operator==(const ReceivedLifeInfo&) const = default;

    void Fields(JsonFields& field)
    {
        field("sender", sender);
        field("amount", amount);
    }
};

}
