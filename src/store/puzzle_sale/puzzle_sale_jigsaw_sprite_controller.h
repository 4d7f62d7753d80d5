#pragma once

#include "engine/render/masked_picture.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
}

/// One layer of a puzzle sale piece: a picture cut through the piece's outline. The board's background layers keep
/// their plain texture and are tinted; the face gets the week's picture.
class PuzzleSaleJigsawSpriteController final : public Component
{
public:
    /// The side of a piece's square, and the room for its knobs around it, in the atlas and on the screen.
    static constexpr float KnobRoom = 0.1f;

    struct Wiring
    {
        Ref<Ui::Image> image;
        Sprite referenceTexture;
        Color outlineColor = Color::Clear();
        Color innerColor = Color::White();
    };

    explicit PuzzleSaleJigsawSpriteController(Wiring wiring);

    /// The outline atlas of the four shapes of a 2 x 2 board, made once.
    static const Sprite& MaskAtlas();

    void SetPuzzlePiece(int puzzleSize, int pieceX, int pieceY, int maskX, int maskY);
    void SetOutlineAlpha(Color color);
    void SetInnerColorBG(Color color);
    void ChangeSprite(Sprite texture);

    const MaskCut& Cut() const { return _cut; }

private:
    void Repaint() const;

    Ref<Ui::Image> _image;
    MaskCut _cut;
};

}
