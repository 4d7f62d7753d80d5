#pragma once

#include <string>

namespace Tumbletile
{

class JsonFields;

/// One edge of a jigsaw piece. Stored as its number.
enum class Side
{
    Edge = 0,
    Knob = 1,
    Hole = 2,
};

/// The mask atlas cell of a piece: column 0 to 7, row 0 to 3.
struct JigsawMaskIndex
{
    int x = 0;
    int y = 0;

    friend bool operator==(const JigsawMaskIndex&, const JigsawMaskIndex&) = default;
    void Fields(JsonFields& field);
};

/// One piece of the jigsaw: where it lies, counted from the upper left, and the kinds of its four edges.
struct JigsawPieceData
{
    std::string PieceName;
    int X = 0;
    int Y = 0;
    JigsawMaskIndex MaskIndex;
    Side Top = Side::Edge;
    Side Left = Side::Edge;
    Side Bottom = Side::Edge;
    Side Right = Side::Edge;

    friend bool operator==(const JigsawPieceData&, const JigsawPieceData&) = default;
    void Fields(JsonFields& field);
};

}
