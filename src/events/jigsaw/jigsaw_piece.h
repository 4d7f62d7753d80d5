#pragma once

#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "events/jigsaw/jigsaw_piece_data.h"
#include "runtime/task.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
}

/// Draws one piece: its part of the picture, cut by the outline of its shape. The piece's square is two cells wide,
/// its own cell in the middle and half a cell round it for the knobs.
class JigsawSpriteController final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> spriteRenderer;
        /// Faint and outlined for the background, plain for a placed piece.
        bool background = false;
    };

    explicit JigsawSpriteController(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The picture that the pieces cut; the board sets it before it sets them up.
    static void SetPicture(Sprite picture);

    /// `shownPixels` is the side of the piece's square on the screen once its panel has opened.
    void SetPuzzlePiece(int n, int x, int y, int maskX, int maskY, float shownPixels);
    const Ref<Ui::Image>& Image() const { return _ui.spriteRenderer; }

    /// What a piece is cut with: where the picture and the mask atlas start under it, and how many times they fit
    /// across it.
    Vector2 MainTexOffset() const { return _mainTexOffset; }
    Vector2 MainTexTilling() const { return _mainTexTilling; }
    Vector2 MaskTexOffset() const { return _maskTexOffset; }
    Vector2 MaskTexTilling() const { return _maskTexTilling; }

private:
    Wiring _ui;
    Vector2 _mainTexOffset;
    Vector2 _mainTexTilling;
    Vector2 _maskTexOffset;
    Vector2 _maskTexTilling;
};

/// One piece on the board, placed or in the faint background.
class JigsawPiece final : public Component
{
public:
    struct Wiring
    {
        Ref<JigsawSpriteController> jigsawPieceSpriteController;
        /// The puff when it lands; a background piece has none.
        Ref<SceneObject> smokeParticles = {};
    };

    explicit JigsawPiece(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetPieceData(const JigsawPieceData& data, int puzzleSize, JigsawMaskIndex maskIndex, float shownPixels);
    const JigsawPieceData& Piece() const { return _piece; }
    void PlaySmokeParticles();

    void OnDisable() override;

private:
    Task<> RevertChanges();

    Wiring _ui;
    JigsawPieceData _piece;
};

}
