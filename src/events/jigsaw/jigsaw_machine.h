#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "events/jigsaw/jigsaw_piece_data.h"
#include "runtime/task.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <vector>

namespace Tumbletile
{

class JigsawBoardCamera;
class JigsawController;
class JigsawDevMenu;
class JigsawFooter;
class JigsawHeader;
class JigsawPiece;
class JigsawViewMain;

/// The jigsaw's puzzle: it makes the pieces of a new picture, draws the board from the record, counts the pieces
/// earned and places them one by one, paying the tiers on the way.
class JigsawMachine final : public Component
{
public:
    struct Wiring
    {
        Ref<JigsawBoardCamera> jigsawBoardCamera;
        PooledTemplate<JigsawPiece> jigsawPieceTemplate;
        PooledTemplate<JigsawPiece> jigsawPieceTemplateBG;
        /// Covers the screen while pieces are placed.
        Ref<SceneObject> placingPiecesBlocker;
    };

    explicit JigsawMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The views that the machine talks to, which are built after it.
    void Connect(Ref<JigsawController> controller, Ref<JigsawHeader> header, Ref<JigsawViewMain> viewMain,
                 Ref<JigsawFooter> footer, Ref<JigsawDevMenu> devMenu);

    void Initialise();
    void ResetGridSize(int size);
    void ClearPieces();
    /// Draws the board of the record anew.
    void LoadData();
    void LoadPlacedPieces(int size);
    void FillBackgroundBoard(const Ref<SceneObject>& holder, int size);
    /// A new puzzle of the month's picture, with nothing placed.
    void GenerateNewPieces(int size);

    void EarnAPiece(int amount);
    void LoseAPiece();
    /// Places every earned piece; the blocker stays up until the run ends, however it ends.
    Task<> PlaceAPiece();
    float GetAnimSpeeds(int cached) const;
    bool IsPlacing() const { return _placing; }

    void UpdateMaterial();
    void SetMaterialOnGeneration();

    const std::vector<Ref<JigsawPiece>>& ActivePieces() const { return _activePieces; }
    const std::vector<Ref<JigsawPiece>>& BackgroundPieces() const { return _bgPieces; }
    int PresetSize() const { return _presetSize; }
    const Sprite& Picture() const { return _picture; }

private:
    Ref<JigsawPiece> TakePiece(const PooledTemplate<JigsawPiece>& source, const Ref<SceneObject>& parent,
                               const JigsawPieceData& data, const std::string& name);
    void SetPicture(Sprite picture);

    Wiring _ui;
    Ref<JigsawController> _controller;
    Ref<JigsawHeader> _header;
    Ref<JigsawViewMain> _viewMain;
    Ref<JigsawFooter> _footer;
    Ref<JigsawDevMenu> _devMenu;
    std::vector<Ref<JigsawPiece>> _bgPieces;
    std::vector<Ref<JigsawPiece>> _activePieces;
    Sprite _picture;
    int _presetSize = 10;
    bool _placing = false;
};

/// Reads the picture of a month, 1.jpg to 12.jpg.
struct JigsawEventLoader
{
    /// Throws when the file cannot be read.
    static Sprite LoadImage(int index);
};

}
