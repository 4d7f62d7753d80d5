#include "events/jigsaw/jigsaw_piece.h"

#include "engine/render/masked_picture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "kit/piece_masks.h"

namespace Tumbletile
{

namespace
{

/// Of a piece's square, in pixels of its own; it is painted at the size that it has on the screen.
constexpr Vector2 PieceSize = {256, 256};
constexpr Color PlacedOutline = Color::Hex(0x6B4226, 0.45f);
constexpr Color BackgroundOutline = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color BackgroundInner = Color::Hex(0xF6EEDD, 0.22f);

/// The month's picture, which every piece cuts.
Sprite& ThePicture()
{
    static Sprite picture;
    return picture;
}

/// The outlines of the seventeen shapes, made once.
const Sprite& MaskAtlas()
{
    static const Sprite atlas = [] {
        std::vector<Kit::PieceMaskCell> cells;
        for (const JigsawRules::Shape& shape : JigsawRules::Shapes())
        {
            cells.push_back({.column = shape.cell.x,
                             .row = shape.cell.y,
                             .outline = {.top = static_cast<Kit::PieceEdge>(shape.top),
                                         .bottom = static_cast<Kit::PieceEdge>(shape.bottom),
                                         .left = static_cast<Kit::PieceEdge>(shape.left),
                                         .right = static_cast<Kit::PieceEdge>(shape.right)}});
        }
        return Kit::PieceMaskAtlas({.columns = JigsawRules::MaskColumns, .rows = JigsawRules::MaskRows}, cells);
    }();
    return atlas;
}

}

void JigsawSpriteController::SetPicture(Sprite picture)
{
    ThePicture() = std::move(picture);
}

void JigsawSpriteController::SetPuzzlePiece(int n, int x, int y, int maskX, int maskY, float shownPixels)
{
    const float size = static_cast<float>(n);
    _mainTexOffset = {static_cast<float>(x) / size - 0.5f / size,
                      0.5f / size + (1 - 8 / size) - static_cast<float>(y) / size};
    _mainTexTilling = {16 / size, 8 / size};
    _maskTexOffset = {static_cast<float>(maskX) * 0.125f, -static_cast<float>(maskY) * 0.25f};
    _maskTexTilling = {1, 1};
    // The quad is the atlas's upper left cell, which the mask's offset moves to the piece's own.
    const float cellWidth = 1.0f / JigsawRules::MaskColumns;
    const float cellHeight = 1.0f / JigsawRules::MaskRows;
    // The panel pops open from nothing: painted for the size that it settles at from the start, a piece is not also
    // painted at every size on the way, which would all stay on the atlas's pages while the board shows.
    _ui.spriteRenderer->SetSprite(MaskedSprite(PieceSize,
                                               {
                                                   .picture = ThePicture(),
                                                   .mask = MaskAtlas(),
                                                   .uv = {0, 1 - cellHeight, cellWidth, cellHeight},
                                                   .mainTexOffset = _mainTexOffset,
                                                   .mainTexTilling = _mainTexTilling,
                                                   .maskTexOffset = _maskTexOffset,
                                                   .maskTexTilling = _maskTexTilling,
                                                   .outlineColor = _ui.background ? BackgroundOutline : PlacedOutline,
                                                   .innerColor = _ui.background ? BackgroundInner : Color::White(),
                                               },
                                               {shownPixels, shownPixels}));
}

void JigsawPiece::SetPieceData(const JigsawPieceData& data, int puzzleSize, JigsawMaskIndex maskIndex,
                               float shownPixels)
{
    _piece = data;
    _ui.jigsawPieceSpriteController->SetPuzzlePiece(puzzleSize, data.X, data.Y, maskIndex.x, maskIndex.y, shownPixels);
}

void JigsawPiece::PlaySmokeParticles()
{
    if (!_ui.smokeParticles)
        return;
    StartRoutine(RevertChanges());
}

Task<> JigsawPiece::RevertChanges()
{
    const Ref<SceneObject> smoke = _ui.smokeParticles;
    const auto glow = Ref<Ui::Graphic>(smoke->Get<Ui::Image>());
    smoke->SetActive(true);
    smoke->SetLocalScale(0.6f);
    glow->SetAlpha(0.9f);
    Tweens::Scale(smoke, 1.4f, 0.75f);
    co_await Tweens::Fade(glow, 0, 0.75f);
    smoke->SetActive(false);
}

void JigsawPiece::OnDisable()
{
    if (_ui.smokeParticles)
        _ui.smokeParticles->SetActive(false);
}

}
