/*
 * Works out the sides of every piece on the board so that neighbours fit, and finds the atlas cell
 * for each shape. GenerateNewPieceEdgeData starts from one fixed piece, derives each further side
 * from pieces already made through GetOppositeSide, and lets GetImageIndex reject a shape the
 * atlas lacks.
 */
#include "store/puzzle_sale/puzzle_sale_shapes.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <optional>

namespace Tumbletile::PuzzleSaleShapes
{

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
    // Reached only by a number cast to Side that names none of its values.
    throw ArgumentOutOfRangeException(Format("side: {0} is no side", static_cast<int>(side)));
}

MaskCell GetImageIndex(Side topSide, Side bottomSide, Side leftSide, Side rightSide)
{
    using enum Side;
    struct Shape
    {
        Side top, bottom, left, right;
        MaskCell cell;
    };
    // The columns follow the struct: top, bottom, left, right, then the cell. The rows must match
    // what GenerateNewPieceEdgeData derives for size 2, or building the board throws.
    static constexpr Shape Shapes[] = {
        {Edge, Hole, Edge, Knob, {0, 0}},
        {Edge, Knob, Hole, Edge, {1, 0}},
        {Knob, Edge, Edge, Hole, {0, 1}},
        {Hole, Edge, Knob, Edge, {1, 1}},
    };
    for (const Shape& shape : Shapes)
    {
        if (shape.top == topSide && shape.bottom == bottomSide && shape.left == leftSide && shape.right == rightSide)
            return shape.cell;
    }
    throw ArgumentOutOfRangeException(
        Format("topSide: {0}: we tried to create a piece that is not the allowed range of "
               "pieces",
               static_cast<int>(topSide)));
}

std::vector<Piece> GenerateNewPieceEdgeData(int size)
{
    using enum Side;
    // The first piece is fixed, so a board needs a row at least.
    if (size < 1)
        throw ArgumentOutOfRangeException(Format("size: {0}: a board has at least one row of pieces", size));
    std::vector<std::vector<std::optional<Piece>>> grid(size, std::vector<std::optional<Piece>>(size));
    std::vector<Piece> pieces;
    const auto keep = [&](Piece piece) {
        piece.PieceName = Format("piece [{0},{1}]", piece.X, piece.Y);
        // The grid takes a copy first, because the next line moves the piece away.
        grid[piece.X][piece.Y] = piece;
        pieces.push_back(std::move(piece));
    };
    keep({.X = 0, .Y = 0, .MaskIndex = {0, 0}, .Top = Edge, .Left = Edge, .Bottom = Hole, .Right = Knob});
    // Row by row is required: the piece above and the one to the left are read from the grid
    // unchecked and must already be there.
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            if (x == 0 && y == 0)
                continue;
            // Size 2 in numbers: piece (1,0) gets a hole on the left against the first piece's
            // knob, hence a knob below. Piece (0,1) gets a knob on top and a hole on the right.
            // Piece (1,1) then has a hole on top and a knob on the left.
            Piece piece = {.X = x, .Y = y};
            piece.Top = y > 0 ? GetOppositeSide(grid[x][y - 1]->Bottom) : Edge;
            piece.Left = x > 0 ? GetOppositeSide(grid[x - 1][y]->Right) : Edge;
            if (y + 1 == size)
                piece.Bottom = Edge;
            else if (grid[x][y + 1])
                piece.Bottom = GetOppositeSide(grid[x][y + 1]->Top);
            else
                piece.Bottom = piece.Left != Edge ? GetOppositeSide(piece.Left) : piece.Top;
            if (x + 1 == size)
                piece.Right = Edge;
            else if (piece.Left != Edge)
                piece.Right = piece.Left;
            else
                piece.Right = piece.Top != Edge ? GetOppositeSide(piece.Top) : GetOppositeSide(piece.Bottom);
            // With size 3, piece (1,0) would have holes left and right, which is no listed shape,
            // so this call throws.
            piece.MaskIndex = GetImageIndex(piece.Top, piece.Bottom, piece.Left, piece.Right);
            keep(std::move(piece));
        }
    }
    return pieces;
}

}
