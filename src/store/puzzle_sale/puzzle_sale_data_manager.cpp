/*
 * Names the stored fields of the puzzle sale's record, bounds its piece count, saves each change
 * of count or week, and finds the configured offers.
 */
#include "store/puzzle_sale/puzzle_sale_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/config/game_configuration.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"

namespace Tumbletile
{

void PuzzleSaleData::Fields(JsonFields& field)
{
    field("EventEndTime", EventEndTime);
    field("FirstTimeShowing", FirstTimeShowing);
    field("PiecesClaimed", PiecesClaimed);
    field("WeekIndex", WeekIndex);
    field("IsCompleted", IsCompleted);
}

void PuzzleSaleData::HoldToRange(RangeCheck& range)
{
    constexpr int Pieces = PuzzleSaleMachine::Pieces;
    // The bounds depend on IsCompleted, which must hold its stored value by now. A completed
    // record allows 4 alone, an open one 0 to 3.
    range("PiecesClaimed", PiecesClaimed, IsCompleted ? Pieces : 0, IsCompleted ? Pieces : Pieces - 1);
}

Ref<PuzzleSaleDataManager> PuzzleSaleDataManager::Get()
{
    return World::Find<PuzzleSaleDataManager>();
}

void PuzzleSaleDataManager::SetPiecesClaimed(int piecesClaimed)
{
    _record.PiecesClaimed = piecesClaimed;
    Save();
}

void PuzzleSaleDataManager::SetWeekIndex(int weekIndex)
{
    _record.WeekIndex = weekIndex;
    Save();
}

const PuzzleSaleItemProperties& PuzzleSaleProperties::piecesDetails()
{
    // The configured list must be of this type, as the cast's result is dereferenced at once.
    return *GameConfiguration::Get().puzzleSaleSaleItems.As<PuzzleSaleItemProperties>();
}

}
