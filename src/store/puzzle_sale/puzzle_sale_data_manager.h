#pragma once

#include "store/weekly_sale/sale_data_manager.h"

namespace Tumbletile
{

struct PuzzleSaleData
{
    std::int64_t EventEndTime = 0;
    bool FirstTimeShowing = true;
    /// Pieces bought in this window, 0 to 4.
    int PiecesClaimed = 0;
    /// The calendar week whose picture the board shows; 0 for the present one.
    int WeekIndex = 0;
    bool IsCompleted = false;
    /// Not stored: the end read was one that no window could have.
    bool EventEndDamaged = false;

    void Fields(JsonFields& field);
    /// The last piece is stored with the prize, so a puzzle not completed has fewer pieces than the board.
    void HoldToRange(RangeCheck& range);
    void HoldDates(RangeCheck& range) { EventEndDamaged = range.Date("EventEndTime", EventEndTime, 0); }
};

/// The stored record of the puzzle sale. Each of its setters saves.
class PuzzleSaleDataManager final : public SaleDataManager<PuzzleSaleData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "PUZZLE_SALE_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<PuzzleSaleDataManager> Get();

    PuzzleSaleDataManager() : SaleDataManager(KEY_FOR_SAVE) {}

    int GetPiecesClaimed() const { return _record.PiecesClaimed; }
    void SetPiecesClaimed(int piecesClaimed);
    int GetWeekIndex() const { return _record.WeekIndex; }
    void SetWeekIndex(int weekIndex);
};

}
