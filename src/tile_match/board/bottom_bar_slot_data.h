#pragma once

#include "runtime/json_record.h"

namespace Tumbletile
{

/// Which tile stands in one slot of the bar.
struct BottomBarSlotData
{
    static constexpr int Empty = -1;

    int tileHoldingUniqueId = Empty;

    bool IsOccupied() const { return tileHoldingUniqueId != Empty; }
    void SetId(int id) { tileHoldingUniqueId = id; }
    void Clear() { tileHoldingUniqueId = Empty; }

    void Fields(JsonFields& field) { field("tileHoldingUniqueId", tileHoldingUniqueId); }
};

}
