/*
 * Scores the tiles in sight, taps the best one, then lets game time pass as a person would need.
 * Each move starts from a fresh View of pile and bar, and the aim picks which of two scoring
 * functions ranks the tiles in it.
 */
#include "drive/puzzle_player.h"

#include "drive/driver.h"
#include "drive/pile_sight.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/level_data/constants.h"

#include <algorithm>

namespace Tumbletile::PuzzlePlayer
{

namespace
{

using PileSight::SeenTile;

constexpr double SecondsPerTap = 0.6;
/// To look for the next triple, once one is complete.
constexpr double SecondsToSearch = 0.9;

struct View
{
    std::vector<SeenTile> pile = PileSight::UncoveredTiles();
    std::vector<int> bar = PileSight::KindsInBar();

    int InBar(int kind) const { return static_cast<int>(std::ranges::count(bar, kind)); }
    int InSight(int kind) const { return static_cast<int>(std::ranges::count(pile, kind, &SeenTile::kind)); }
    int FreeSlots() const { return BottomBarManager::LastSlotIndex + 1 - static_cast<int>(bar.size()); }
};

float WorthForWinning(const SeenTile& tile, const View& view)
{
    if (tile.isCollectable)
        return 1000;
    const int inBar = view.InBar(tile.kind);
    const int missing = Constants::TilesPerMatch - inBar;
    const int inSight = std::min(view.InSight(tile.kind), missing);

    // With three tiles to a match, two in the bar and the third in sight: 20 * 3 + 5 * 2 = 70,
    // then 200 more for a match that can be finished. A match that needs more slots than are free
    // loses 200 instead.
    int worth = 20 * (inBar + inSight) + 5 * inBar + (tile.isGoal ? 8 : 0);
    if (missing > view.FreeSlots())
        worth -= 200;
    else if (inSight == missing)
        worth += 200;
    // Of equal tiles, the one on top of others uncovers the most.
    return static_cast<float>(worth) + tile.exposure;
}

float WorthForLosing(const SeenTile& tile, const View& view)
{
    // A tap that clears is the last resort, at -10, and a goal tile costs 1, so a plain tile at 0
    // is preferred.
    const bool clears = tile.isCollectable || view.InBar(tile.kind) == Constants::TilesPerMatch - 1;
    return (clears ? -10.0f : 0.0f) + (tile.isGoal ? -1.0f : 0.0f);
}

}

bool MakeMove(Driver& driver, Aim aim, double slowness)
{
    const auto gameplay = GameplayManager::Get();
    if (!gameplay || gameplay->IsGameEnded())
        return false;
    const View view;
    if (view.pile.empty())
        return false;

    const auto worth = aim == Aim::Win ? WorthForWinning : WorthForLosing;
    const SeenTile choice = std::ranges::max(view.pile, {}, [&](const SeenTile& tile) { return worth(tile, view); });
    driver.TapAt(choice.tapPoint);
    // The view dates from before the tap, so one short of a match here means that this tile
    // completes it.
    const bool clears = view.InBar(choice.kind) == Constants::TilesPerMatch - 1;
    if (!gameplay->IsGameEnded())
        driver.RunSeconds(slowness * (clears ? SecondsToSearch : SecondsPerTap));
    return true;
}

}
