#include "events/jigsaw/jigsaw_piece.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Tumbletile
{

namespace
{

/// The month's picture, which every piece cuts.
Sprite& ThePicture()
{
    static Sprite picture;
    return picture;
}

constexpr float PieceSide = 256;

/// The piece's square of the picture: its cell, and half a cell round it.
Sprite CutPiece(const Sprite& picture, int n, int x, int y)
{
    if (!picture)
        return {};
    const float side = PieceSide / 2 * static_cast<float>(n);
    const Rect area = {(0.5f - static_cast<float>(x)) * PieceSide / 2,
                       (0.5f - static_cast<float>(n - 1 - y)) * PieceSide / 2, side, side};
    return Sprite::Compose({PieceSide, PieceSide}, {{.sprite = picture, .area = area}});
}

}

void JigsawSpriteController::SetPicture(Sprite picture)
{
    ThePicture() = std::move(picture);
}

void JigsawSpriteController::SetPuzzlePiece(int n, int x, int y, int maskX, int maskY)
{
    const float size = static_cast<float>(n);
    _mainTexOffset = {static_cast<float>(x) / size - 0.5f / size,
                      0.5f / size + (1 - 8 / size) - static_cast<float>(y) / size};
    _mainTexTilling = {16 / size, 8 / size};
    _maskTexOffset = {static_cast<float>(maskX) * 0.125f, -static_cast<float>(maskY) * 0.25f};
    _maskTexTilling = {1, 1};
    _ui.spriteRenderer->SetSprite(CutPiece(ThePicture(), n, x, y));
    _ui.spriteRenderer->SetAlpha(_ui.background ? 0.3f : 1);
}

void JigsawPiece::SetPieceData(const JigsawPieceData& data, int puzzleSize, JigsawMaskIndex maskIndex)
{
    _piece = data;
    _ui.jigsawPieceSpriteController->SetPuzzlePiece(puzzleSize, data.X, data.Y, maskIndex.x, maskIndex.y);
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
