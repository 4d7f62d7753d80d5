#pragma once

#include "runtime/json_fields.h"

#include <string>

namespace Tumbletile
{

/// One gift in the lives bank.
struct ReceivedLifeInfo
{
    /// The sender of the lives that come from the game itself. It is stored in English and translated when shown.
    static constexpr const char* FreeLivesSender = "FREE LIVES";

    /// Any other is shown as it is.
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
