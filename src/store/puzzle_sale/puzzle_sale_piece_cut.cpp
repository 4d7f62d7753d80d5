/*
 * Turns a piece's place on the board and its atlas cell into texture offsets and scales.
 */
#include "store/puzzle_sale/puzzle_sale_piece_cut.h"

namespace Tumbletile
{

PuzzleSalePieceCut PuzzleSalePieceCut::Of(int puzzleSize, int pieceX, int pieceY, int maskX, int maskY)
{
    const float n = static_cast<float>(puzzleSize);
    const float x = static_cast<float>(pieceX);
    const float y = static_cast<float>(pieceY);
    // The quad spans half the texture, so 2.4 / n shows 1.2 / n: one piece and its margins. With n
    // = 2, column 1 covers 0.45 to 1.05 across.
    const float tiling = 2.4f / n;
    return {
        .mainTexOffset = {x / n - 0.1f / n, 0.1f / n - 2 / n + 0.8f - y / n},
        .mainTexTilling = {tiling, tiling},
        .maskTexOffset = {static_cast<float>(maskX) * 0.5f, -static_cast<float>(maskY) * 0.5f},
        .maskTexTilling = {1, 1},
    };
}

}
