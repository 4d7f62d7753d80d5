/*
 * Works out the jigsaw's numbers and keeps no state between calls. GeneratePieces takes each
 * piece's edges from its neighbours and looks the result up in the shape table, which must hold
 * every combination that it makes. The questions about tiers go through Threshold, except the
 * gift's, which rounds on its own.
 */
#include "events/jigsaw/jigsaw_rules.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tumbletile::JigsawRules
{
namespace
{

// Just under 100 / 3, so that three steps rounded up give 100 and not 101.
constexpr float TierStep = 33.333332f;

// Each row reads top, bottom, left, right and then the atlas cell.
constexpr std::array<Shape, 17> ShapeTable = {{
    {Side::Edge, Side::Knob, Side::Edge, Side::Hole, {0, 0}},
    {Side::Edge, Side::Hole, Side::Knob, Side::Knob, {1, 0}},
    {Side::Edge, Side::Knob, Side::Hole, Side::Hole, {2, 0}},
    {Side::Edge, Side::Hole, Side::Knob, Side::Edge, {3, 0}},
    {Side::Edge, Side::Knob, Side::Hole, Side::Edge, {4, 0}},
    {Side::Hole, Side::Hole, Side::Edge, Side::Knob, {5, 0}},
    {Side::Knob, Side::Knob, Side::Hole, Side::Hole, {6, 0}},
    {Side::Hole, Side::Hole, Side::Knob, Side::Knob, {7, 0}},
    {Side::Knob, Side::Knob, Side::Hole, Side::Edge, {0, 1}},
    {Side::Knob, Side::Knob, Side::Edge, Side::Hole, {1, 1}},
    {Side::Hole, Side::Hole, Side::Knob, Side::Edge, {2, 1}},
    {Side::Hole, Side::Edge, Side::Edge, Side::Knob, {3, 1}},
    {Side::Knob, Side::Edge, Side::Hole, Side::Hole, {4, 1}},
    {Side::Hole, Side::Edge, Side::Knob, Side::Knob, {5, 1}},
    {Side::Knob, Side::Edge, Side::Hole, Side::Edge, {6, 1}},
    {Side::Knob, Side::Edge, Side::Edge, Side::Hole, {7, 1}},
    {Side::Hole, Side::Edge, Side::Knob, Side::Edge, {0, 2}},
}};

// The sides arrive as top, left, bottom, right, but GetImageIndex takes top, bottom, left, right.
// All have one type, so a mix-up still compiles.
JigsawPieceData MakePiece(int x, int y, Side top, Side left, Side bottom, Side right)
{
    return {.PieceName = Format("piece [{0},{1}]", x, y),
            .X = x,
            .Y = y,
            .MaskIndex = GetImageIndex(top, bottom, left, right),
            .Top = top,
            .Left = left,
            .Bottom = bottom,
            .Right = right};
}

}

std::span<const Shape> Shapes()
{
    return ShapeTable;
}

int Threshold(int tier)
{
    // Tier 0 gives 0, which lets GetCurrentMaxDifference treat tier 1 like the others: 34 - 0.
    if (tier <= 0)
        return 0;
    return static_cast<int>(std::ceil(static_cast<float>(tier) * TierStep));
}

int CurrentTier(const Owned& owned)
{
    for (int tier = 1; tier <= TierCount; ++tier)
    {
        // With nothing paid, 30 placed and 4 available make 34 and still give tier 1; 30 and 10
        // make 40, which is past 34, and give tier 2.
        if (owned.completedRewards < tier && Threshold(tier) >= owned.placed + owned.available)
            return tier;
    }
    return 0;
}

int GetCurrentMax(const Owned& owned)
{
    return Threshold(CurrentTier(owned));
}

int GetDifferenceToMax(const Owned& owned)
{
    const int tier = CurrentTier(owned);
    return tier == 0 ? 0 : Threshold(tier) - owned.placed - owned.available;
}

int GetCurrentMaxDifference(const Owned& owned)
{
    const int tier = CurrentTier(owned);
    return tier == 0 ? 0 : Threshold(tier) - Threshold(tier - 1);
}

bool ShouldBreakForReward(const Owned& owned)
{
    for (int tier = 1; tier <= TierCount; ++tier)
    {
        if (owned.completedRewards < tier && owned.placed + owned.available >= Threshold(tier))
            return true;
    }
    return false;
}

int GetNextRewardIndex(int placed)
{
    int reached = 0;
    for (int tier = 1; tier <= TierCount; ++tier)
        reached += placed >= Threshold(tier) ? 1 : 0;
    return reached;
}

bool IsGiftShown(int tier, int placed)
{
    // Rounded to even, as the bar has always done: 33, 67 and 100.
    return placed < static_cast<int>(std::nearbyint(static_cast<float>(tier) * TierStep));
}

int AvailableAfterEarning(const Owned& owned, int amount, int unplaced)
{
    int available = owned.available + amount;
    // With nothing paid, 30 placed, 2 available and 40 earned, 42 is over the band of 34, so it
    // becomes 2 + 2 = 4 and the total stops at 34. Without a current tier both helpers give 0 and
    // the available pieces stay as they were.
    if (available > GetCurrentMaxDifference(owned))
        available = owned.available + GetDifferenceToMax(owned);
    return std::min(available, unplaced);
}

Side GetOppositeSide(Side side)
{
    switch (side)
    {
    case Side::Edge:
        return Side::Edge;
    case Side::Knob:
        return Side::Hole;
    case Side::Hole:
        return Side::Knob;
    }
    // Reached only by a number outside the enum.
    throw ArgumentOutOfRangeException("side: is not a side of a piece");
}

JigsawMaskIndex GetImageIndex(Side top, Side bottom, Side left, Side right)
{
    for (const Shape& shape : ShapeTable)
    {
        if (shape.top == top && shape.bottom == bottom && shape.left == left && shape.right == right)
            return shape.cell;
    }
    throw ArgumentOutOfRangeException("topSide: we tried to create a piece that is not the allowed range of pieces");
}

std::vector<JigsawPieceData> GeneratePieces(int size)
{
    std::vector<JigsawPieceData> grid(static_cast<std::size_t>(size) * size);
    const auto at = [&](int x, int y) -> JigsawPieceData& { return grid.at(static_cast<std::size_t>(x) * size + y); };
    std::vector<JigsawPieceData> pieces;
    // This corner has no neighbour to follow, so its edges are fixed by hand and the rest of the
    // board follows from them.
    at(0, 0) = MakePiece(0, 0, Side::Edge, Side::Edge, Side::Knob, Side::Hole);
    pieces.push_back(at(0, 0));
    for (int x = 0; x < size; ++x)
    {
        for (int y = 0; y < size; ++y)
        {
            if (x == 0 && y == 0)
                continue;
            // Both loops count up, so the upper and left neighbours are already made. Below the
            // corner's Knob, (0, 1) gets a Hole on top, repeats it at the bottom and has a Knob on
            // the right.
            const Side top = y == 0 ? Side::Edge : GetOppositeSide(at(x, y - 1).Bottom);
            const Side left = x == 0 ? Side::Edge : GetOppositeSide(at(x - 1, y).Right);
            Side bottom = top;
            if (y == size - 1)
                bottom = Side::Edge;
            else if (left != Side::Edge)
                bottom = GetOppositeSide(left);
            // In the bottom row this gives Edge, so the left column then goes by the top instead:
            // at (0, 9) the Hole on top makes the right a Knob.
            Side right = GetOppositeSide(bottom);
            if (x == size - 1)
                right = Side::Edge;
            else if (left != Side::Edge)
                right = left;
            else if (top != Side::Edge)
                right = GetOppositeSide(top);
            at(x, y) = MakePiece(x, y, top, left, bottom, right);
            pieces.push_back(at(x, y));
        }
    }
    return pieces;
}

float PlacingSeconds(int timing, int available, int cached)
{
    // Also keeps an available of 0 away from the division below. An unknown timing skips this and
    // throws, however few pieces are left.
    if (available <= 2 && timing >= 0 && timing <= 2)
        return 0.4f;
    switch (timing)
    {
    case 0:
        return 0.1f;
    case 1:
        // 20 pieces left give 2 * 0.1 = 0.2 seconds; from 10 down the cap holds it at 0.4, the
        // same as for the last two.
        return 2 * std::min(2.0f / static_cast<float>(available), 0.2f);
    case 2:
        // Shares two seconds over the run: 20 pieces take 0.1 each, until the last two slow down.
        return 2.0f / static_cast<float>(cached);
    default:
        throw InvalidOperationException("should return a valid timing");
    }
}

int ClampPictureIndex(int index)
{
    return std::clamp(index, 1, PictureCount);
}

}
