#pragma once

#include "engine/math/vector.h"

namespace Tumbletile
{

/// What the masked picture of one piece of an n x n puzzle receives: which part of the weekly picture it shows, a
/// tenth of a piece more on each side for its knobs, and which cell of the outline atlas cuts it.
struct PuzzleSalePieceCut
{
    Vector2 mainTexOffset;
    Vector2 mainTexTilling;
    Vector2 maskTexOffset;
    Vector2 maskTexTilling;

    static PuzzleSalePieceCut Of(int puzzleSize, int pieceX, int pieceY, int maskX, int maskY);
};

}
