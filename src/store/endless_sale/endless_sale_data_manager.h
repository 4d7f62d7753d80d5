#pragma once

#include "store/weekly_sale/sale_data_manager.h"

namespace Tumbletile
{

struct EndlessSaleData
{
    std::int64_t EventEndTime = 0;
    bool FirstTimeShowing = true;
    /// The index in the list of the next offer to buy.
    int PiecesClaimed = 0;
    /// Not stored: the end read was one that no window could have.
    bool EventEndDamaged = false;

    void Fields(JsonFields& field);
    /// The next offer lies in the list, or just past its end once the whole list is bought.
    void HoldToRange(RangeCheck& range);
    void HoldDates(RangeCheck& range) { EventEndDamaged = range.Date("EventEndTime", EventEndTime, 0); }
};

/// The stored record of the endless sale. Each of its setters saves.
class EndlessSaleDataManager final : public SaleDataManager<EndlessSaleData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "ENDLESS_SALE_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<EndlessSaleDataManager> Get();

    EndlessSaleDataManager() : SaleDataManager(KEY_FOR_SAVE) {}

    int GetPiecesClaimed() const { return _record.PiecesClaimed; }
    void SetPiecesClaimed(int piecesClaimed);
};

}
