/*
 * Cuts a picture to a jigsaw outline and puts the result on a UI image. The constructor fills a
 * MaskCut with the picture, the colours and the shared outline atlas, but paints nothing. After
 * that each setter changes its own fields of the cut and calls Repaint, which makes the sprite
 * anew from the whole cut. The setters can therefore come in any order, and each call costs a full
 * repaint.
 */
#include "store/puzzle_sale/puzzle_sale_jigsaw_sprite_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kit/piece_masks.h"
#include "store/puzzle_sale/puzzle_sale_piece_cut.h"
#include "store/puzzle_sale/puzzle_sale_shapes.h"

#include <array>

namespace Tumbletile
{

namespace
{

// The cast hands over the bare number, so Side and Kit::PieceEdge must number edge, knob and hole
// alike.
Kit::PieceEdge EdgeOf(Side side)
{
    return static_cast<Kit::PieceEdge>(side);
}

}

PuzzleSaleJigsawSpriteController::PuzzleSaleJigsawSpriteController(Wiring wiring)
    : _image(std::move(wiring.image)),
      _cut({
          .picture = std::move(wiring.referenceTexture),
          .mask = MaskAtlas(),
          // The quad is the atlas's upper left cell, which the mask's offset moves to the piece's own.
          .uv = {0, 0.5f, 0.5f, 0.5f},
          .outlineColor = wiring.outlineColor,
          .innerColor = wiring.innerColor,
      })
{
}

const Sprite& PuzzleSaleJigsawSpriteController::MaskAtlas()
{
    static const Sprite atlas = [] {
        std::vector<Kit::PieceMaskCell> cells;
        for (const Piece& piece : PuzzleSaleShapes::GenerateNewPieceEdgeData(2))
        {
            // Each shape goes into the cell its MaskIndex names. SetPuzzlePiece must get that same
            // index as maskX and maskY, or the piece is cut with another piece's outline.
            cells.push_back({.column = piece.MaskIndex.x,
                             .row = piece.MaskIndex.y,
                             .outline = {.top = EdgeOf(piece.Top),
                                         .bottom = EdgeOf(piece.Bottom),
                                         .left = EdgeOf(piece.Left),
                                         .right = EdgeOf(piece.Right)}});
        }
        // The picture's tiling leaves a tenth of a piece on each side, a twelfth of the cell that holds it.
        return Kit::PieceMaskAtlas({.columns = 2, .rows = 2, .margin = KnobRoom / (1 + 2 * KnobRoom)}, cells);
    }();
    return atlas;
}

void PuzzleSaleJigsawSpriteController::SetPuzzlePiece(int puzzleSize, int pieceX, int pieceY, int maskX, int maskY)
{
    const PuzzleSalePieceCut cut = PuzzleSalePieceCut::Of(puzzleSize, pieceX, pieceY, maskX, maskY);
    _cut.mainTexOffset = cut.mainTexOffset;
    _cut.mainTexTilling = cut.mainTexTilling;
    _cut.maskTexOffset = cut.maskTexOffset;
    _cut.maskTexTilling = cut.maskTexTilling;
    Repaint();
}

void PuzzleSaleJigsawSpriteController::SetOutlineAlpha(Color color)
{
    _cut.outlineColor = color;
    Repaint();
}

void PuzzleSaleJigsawSpriteController::SetInnerColorBG(Color color)
{
    _cut.innerColor = color;
    Repaint();
}

void PuzzleSaleJigsawSpriteController::ChangeSprite(Sprite texture)
{
    _cut.picture = std::move(texture);
    Repaint();
}

void PuzzleSaleJigsawSpriteController::Repaint() const
{
    // The size is read at each repaint, so a layer that is only resized keeps its old sprite until
    // the next setter runs.
    const Vector2 size = Ui::RectTransform::Of(*_image->Owner()).SizeDelta();
    _image->SetSprite(MaskedSprite(size, _cut));
}

}
