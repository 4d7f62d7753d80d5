#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

/// One side of a jigsaw piece.
enum class Side
{
    Edge = 0,
    Knob = 1,
    Hole = 2,
};

/// The cell of the outline atlas that draws a piece.
struct MaskCell
{
    int x = 0;
    int y = 0;

    bool operator==(const MaskCell&) const = default;
};

/// The shape of one cell of the puzzle sale's board.
struct Piece
{
    std::string PieceName = {};
    /// Column and row, from the top left.
    int X = 0;
    int Y = 0;
    MaskCell MaskIndex = {};
    Side Top = Side::Edge;
    Side Left = Side::Edge;
    Side Bottom = Side::Edge;
    Side Right = Side::Edge;
};

/// The cutting of the puzzle sale's board, which is always the same.
namespace PuzzleSaleShapes
{

/// A knob meets a hole, and an edge an edge. Throws `ArgumentOutOfRangeException` for any other value.
Side GetOppositeSide(Side side);

/// Accepts exactly the four shapes of a 2 x 2 board, and throws `ArgumentOutOfRangeException` for any other.
MaskCell GetImageIndex(Side topSide, Side bottomSide, Side leftSide, Side rightSide);

/// The pieces of an n x n board, row by row from the top left. Only n = 2 has shapes for all of them; n < 1 throws
/// `ArgumentOutOfRangeException`.
std::vector<Piece> GenerateNewPieceEdgeData(int size);

}

}
