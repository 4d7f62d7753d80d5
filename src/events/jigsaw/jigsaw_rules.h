#pragma once

#include "events/jigsaw/jigsaw_piece_data.h"

#include <span>
#include <vector>

/// The jigsaw's arithmetic, which needs no scene: the shapes of the pieces, the three reward tiers, how many earned
/// pieces count, and how fast they are placed.
namespace Tumbletile::JigsawRules
{

inline constexpr int BoardSize = 10;
inline constexpr int TierCount = 3;
inline constexpr int PictureCount = 12;

/// The pieces that the player has: placed, earned and not placed, and the tiers already paid.
struct Owned
{
    int placed = 0;
    int available = 0;
    int completedRewards = 0;
};

/// The placed pieces at which tier 1 to 3 is paid: 34, 67 and 100. 0 for tier 0.
int Threshold(int tier);

/// The first unpaid tier whose threshold the owned pieces have not passed; 0 when there is none.
int CurrentTier(const Owned& owned);
/// Its threshold, 0 without one.
int GetCurrentMax(const Owned& owned);
/// How many more pieces reach it, 0 without one.
int GetDifferenceToMax(const Owned& owned);
/// The width of its band (34, 33 or 33), 0 without one.
int GetCurrentMaxDifference(const Owned& owned);
/// The owned pieces reach an unpaid threshold.
bool ShouldBreakForReward(const Owned& owned);
/// How many thresholds so many placed pieces have reached.
int GetNextRewardIndex(int placed);
/// Tier 1 to 3's gift shows on the bar until one piece before it is paid.
bool IsGiftShown(int tier, int placed);

/// The available pieces after earning `amount`: never past the next unpaid threshold's band, nor the unplaced pieces.
int AvailableAfterEarning(const Owned& owned, int amount, int unplaced);

/// One of the shapes that a board has, and its cell of the mask atlas.
struct Shape
{
    Side top, bottom, left, right;
    JigsawMaskIndex cell;
};

/// The seventeen shapes of a board, whose cells fill an atlas of 8 columns and 4 rows.
std::span<const Shape> Shapes();
inline constexpr int MaskColumns = 8;
inline constexpr int MaskRows = 4;

Side GetOppositeSide(Side side);
/// Throws `ArgumentOutOfRangeException` for a shape that the board never makes.
JigsawMaskIndex GetImageIndex(Side top, Side bottom, Side left, Side right);
/// The pieces of a size x size board, column by column. Always the same shapes.
std::vector<JigsawPieceData> GeneratePieces(int size);

/// The seconds that a piece takes to land. `timing` is the developer menu's choice, `available` the pieces still to
/// place and `cached` those of the whole run.
float PlacingSeconds(int timing, int available, int cached);

/// The month of a picture, 1 to 12; anything else, as from a damaged record, gives the nearest.
int ClampPictureIndex(int index);

}
