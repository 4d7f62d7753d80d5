/*
 * Names the JSON fields of a piece and its mask cell; the strings are the stored keys, so renaming
 * one breaks saved boards.
 */
#include "events/jigsaw/jigsaw_piece_data.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void JigsawMaskIndex::Fields(JsonFields& field)
{
    field("x", x);
    field("y", y);
}

void JigsawPieceData::Fields(JsonFields& field)
{
    field("PieceName", PieceName);
    field("X", X);
    field("Y", Y);
    field("MaskIndex", MaskIndex);
    field("Top", Top);
    field("Left", Left);
    field("Bottom", Bottom);
    field("Right", Right);
}

}
