#pragma once

#include "store/weekly_sale/sale_data_manager.h"

namespace Tumbletile
{

struct PickOneSaleData
{
    std::int64_t EventEndTime = 0;
    bool FirstTimeShowing = true;
    bool IsCompleted = false;
    /// Not stored: the end read was one that no window could have.
    bool EventEndDamaged = false;

    void Fields(JsonFields& field);
    void HoldDates(RangeCheck& range) { EventEndDamaged = range.Date("EventEndTime", EventEndTime, 0); }
};

/// The stored record of the pick-one sale. Each of its setters saves.
class PickOneDataManager final : public SaleDataManager<PickOneSaleData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "PICK_ONE_SALE_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<PickOneDataManager> Get();

    PickOneDataManager() : SaleDataManager(KEY_FOR_SAVE) {}
};

}
