/*
 * Keeps the drawn board in step with the controller's record: the record says which pieces exist,
 * are placed or are earned, and the pooled pieces here only show it. Loading draws from the stored
 * lists, while generating replaces those lists first and then draws. Earning only raises the
 * stored count; a later placing run turns that count into pieces on the board, one at a time, and
 * waits for the header's reward after each. Connect has to come before the rest, and the grid size
 * and picture are set before pieces are taken from the pool.
 */
#include "events/jigsaw/jigsaw_machine.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "events/jigsaw/jigsaw_board_camera.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_dev_menu.h"
#include "events/jigsaw/jigsaw_header.h"
#include "events/jigsaw/jigsaw_panels.h"
#include "events/jigsaw/jigsaw_piece.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "ui_toolkit/helpers/streaming_assets_background_loader.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

// The size from which a piece drops to its normal scale of 1.
constexpr float LandingScale = 3;

/// Shows an object for as long as it lives.
class ShownWhileAlive
{
public:
    explicit ShownWhileAlive(Ref<SceneObject> object) : _object(std::move(object)) { _object->SetActive(true); }
    ShownWhileAlive(const ShownWhileAlive&) = delete;
    ShownWhileAlive& operator=(const ShownWhileAlive&) = delete;
    ~ShownWhileAlive()
    {
        if (_object)
            _object->SetActive(false);
    }

private:
    Ref<SceneObject> _object;
};

}

Sprite JigsawEventLoader::LoadImage(int index)
{
    Sprite texture;
    if (!StreamingAssetsBackgroundLoader::GetTextureFromPath(Format("jigsawImages/{0}.jpg", index), texture))
        throw Exception("could not find specified event texture for jigsaw");
    return texture;
}

void JigsawMachine::Connect(Ref<JigsawController> controller, Ref<JigsawHeader> header, Ref<JigsawViewMain> viewMain,
                            Ref<JigsawFooter> footer, Ref<JigsawDevMenu> devMenu)
{
    _controller = std::move(controller);
    _header = std::move(header);
    _viewMain = std::move(viewMain);
    _footer = std::move(footer);
    _devMenu = std::move(devMenu);
}

void JigsawMachine::Initialise()
{
    _ui.placingPiecesBlocker->SetActive(false);
    _viewMain->PassOverCameraReference(_ui.jigsawBoardCamera);
}

void JigsawMachine::ResetGridSize(int size)
{
    _presetSize = size;
    // The camera takes half the side, so a grid of 10 gives 5.
    _ui.jigsawBoardCamera->SetCameraSize(static_cast<float>(size) * 0.5f);
}

void JigsawMachine::ClearPieces()
{
    for (const auto& piece : _bgPieces)
        PoolManager::Return(piece);
    for (const auto& piece : _activePieces)
        PoolManager::Return(piece);
    // The pieces are back in the pool, where others may take them, so the lists must not keep
    // them; a second clear would otherwise return them twice.
    _bgPieces.clear();
    _activePieces.clear();
}

void JigsawMachine::LoadData()
{
    // The size comes first because TakePiece places by it, and the old pieces go before new ones
    // are taken. LoadPlacedPieces also sets the picture, so it precedes the background.
    ResetGridSize(JigsawRules::BoardSize);
    ClearPieces();
    LoadPlacedPieces(JigsawRules::BoardSize);
    FillBackgroundBoard(_ui.jigsawBoardCamera->GetBackground(), JigsawRules::BoardSize);
}

Ref<JigsawPiece> JigsawMachine::TakePiece(const PooledTemplate<JigsawPiece>& source, const Ref<SceneObject>& parent,
                                          const JigsawPieceData& data, const std::string& name)
{
    const Ref<JigsawPiece> piece = PoolManager::InstantiatePooledObject(source, parent);
    piece->Owner()->SetName(name);
    const float cell = _ui.jigsawBoardCamera->CellSize();
    // A piece's picture covers two cells each way, to match the rectangle set below, which reaches
    // half a cell past its own cell on every side.
    piece->SetPieceData(data, _presetSize, data.MaskIndex, cell * 2 * _ui.jigsawBoardCamera->PixelsPerUnit());
    const float half = static_cast<float>(_presetSize) / 2;
    Ui::RectTransform& rect = Ui::RectTransform::Of(*piece->Owner());
    rect.SetSize({cell * 2, cell * 2});
    // Column and row count from the top left, while the position counts from the middle with y up.
    // On a board of 10, piece 0,0 lands at -4.5 and 4.5 cells, and piece 9,9 at 4.5 and -4.5.
    rect.SetAnchoredPosition(
        {(static_cast<float>(data.X) + 0.5f - half) * cell, (half - static_cast<float>(data.Y) - 0.5f) * cell});
    return piece;
}

void JigsawMachine::LoadPlacedPieces(int size)
{
    UpdateMaterial();
    for (const JigsawPieceData& data : _controller->Record().GetClaimedPieces())
    {
        _activePieces.push_back(TakePiece(_ui.jigsawPieceTemplate, _ui.jigsawBoardCamera->GetForeground(), data,
                                          Format("[{0},{1}]", data.X, data.Y)));
    }
    _header->SetUpView(static_cast<int>(_controller->Record().GetClaimedPieces().size()), static_cast<float>(size));
}

void JigsawMachine::FillBackgroundBoard(const Ref<SceneObject>& holder, int)
{
    // The background takes every piece of the puzzle, placed or not, so the placed ones lie over
    // their own background copy.
    for (const JigsawPieceData& data : _controller->Record().GetAllPieces())
        _bgPieces.push_back(TakePiece(_ui.jigsawPieceTemplateBG, holder, data, Format("{0},{1}", data.X, data.Y)));
}

void JigsawMachine::GenerateNewPieces(int size)
{
    JigsawDataManager& record = _controller->Record();
    ClearPieces();
    // Each setter saves by itself, so the earned count is emptied before the lists change: no save
    // pairs the new puzzle with pieces earned for the old one.
    record.SetAmountOfAvailablePieces(0);
    std::vector<JigsawPieceData> pieces = JigsawRules::GeneratePieces(size);
    // The full list gets a copy, and the same pieces then move into the unplaced list, so both
    // start out equal.
    record.SetAllPieces(pieces);
    record.SetUnclaimedPieces(std::move(pieces));
    record.SetClaimedPieces({});
    record.SetAmountOfAvailablePieces(0);
    // Stores the month and sets its picture before the background pieces are taken.
    SetMaterialOnGeneration();
    FillBackgroundBoard(_ui.jigsawBoardCamera->GetBackground(), JigsawRules::BoardSize);
    _header->SetUpView(0, static_cast<float>(JigsawRules::BoardSize));
}

void JigsawMachine::EarnAPiece(int amount)
{
    JigsawDataManager& record = _controller->Record();
    const JigsawRules::Owned owned = {.placed = static_cast<int>(record.GetClaimedPieces().size()),
                                      .available = record.GetAmountOfAvailablePieces(),
                                      .completedRewards = record.GetCompletedRewards()};
    record.SetAmountOfAvailablePieces(
        JigsawRules::AvailableAfterEarning(owned, amount, static_cast<int>(record.GetUnclaimedPieces().size())));
    // Asked after the new count is stored, because the header reads the count from the record.
    if (_header->ShouldBreakForReward())
        record.SetForceOpenView(true);
    _controller->SetButtonsWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
}

void JigsawMachine::LoseAPiece()
{
    JigsawDataManager& record = _controller->Record();
    record.SetAmountOfAvailablePieces(record.GetAmountOfAvailablePieces() - 1);
    _controller->SetButtonsWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
}

float JigsawMachine::GetAnimSpeeds(int cached) const
{
    // Two counts go in: the earned pieces still left now, which fall as the run goes on, and the
    // count with which the run began.
    return JigsawRules::PlacingSeconds(_devMenu->GetValidTiming(), _controller->Record().GetAmountOfAvailablePieces(),
                                       cached);
}

Task<> JigsawMachine::PlaceAPiece()
{
    JigsawDataManager& record = _controller->Record();
    // Fixed at the start of the run: 5 earned with 3 unplaced gives 3 steps. Pieces earned while
    // it runs wait for the next one.
    const int cached =
        std::min(record.GetAmountOfAvailablePieces(), static_cast<int>(record.GetUnclaimedPieces().size()));
    // A second call during a run ends here; otherwise two runs would draw on the same count and
    // the same list.
    if (cached <= 0 || _placing)
        co_return;
    // Hidden again however the run ends: when a chest fails, or the panel goes away under it.
    const ShownWhileAlive blocker(_ui.placingPiecesBlocker);
    _placing = true;
    // Clears the flag on every way out, an exception from a reward included. Without it a failed
    // run would block all later ones.
    struct Done
    {
        bool& placing;
        ~Done() { placing = false; }
    } done{_placing};
    _footer->FadeOut();

    // The list is read again before each step, since every step shortens it and the record can
    // change during the wait for a chest.
    for (int step = 0; step < cached && !record.GetUnclaimedPieces().empty(); ++step)
    {
        const int index = Random::Range(0, static_cast<int>(record.GetUnclaimedPieces().size()));
        // A copy, because ClaimPiece below takes this entry out of the list.
        const JigsawPieceData data = record.GetUnclaimedPieces().at(index);
        const Ref<JigsawPiece> piece = TakePiece(_ui.jigsawPieceTemplate, _ui.jigsawBoardCamera->GetForeground(), data,
                                                 Format("[{0},{1}]", data.X, data.Y));
        // In front of the pieces already placed.
        piece->Owner()->SetAsLastSibling();
        piece->Owner()->SetLocalScale(Vector3(LandingScale, LandingScale, LandingScale));
        // Taken before ClaimPiece lowers the available count, so the speed still counts the piece
        // that is landing.
        const float seconds = GetAnimSpeeds(cached);
        // The piece may be gone by the time it lands, hence the test before the smoke.
        Tweens::Scale(piece->Owner(), 1, seconds).SetEase(Ease::InCirc).OnComplete([piece] {
            if (piece)
                piece->PlaySmokeParticles();
        });
        _activePieces.push_back(piece);

        // The piece, the count and a tier that it reaches are stored in this one frame.
        record.ClaimPiece(static_cast<std::size_t>(index));
        _controller->SetButtonsWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
        const int placed = static_cast<int>(record.GetClaimedPieces().size());
        JigsawController::SendState(ToText(placed));
        // The header gets half the landing time in milliseconds: 0.5 seconds gives 250. The task
        // is awaited only below, so that the last piece reports the completed puzzle before the
        // run waits for its chest.
        Task<> reward = _header->CheckForReward(placed, static_cast<int>(std::nearbyint(seconds * 0.5f * 1000)));
        if (record.GetUnclaimedPieces().empty())
            _controller->OnCompleteFromPiece();
        co_await std::move(reward);
    }
    _footer->FadeIn();
}

void JigsawMachine::SetPicture(Sprite picture)
{
    // One copy stays here for Picture(), and the other goes to the sprite controller.
    _picture = picture;
    JigsawSpriteController::SetPicture(std::move(picture));
}

void JigsawMachine::UpdateMaterial()
{
    // The stored index starts at 0, but the pictures are numbered from 1 to 12, so it is clamped
    // before it becomes a file name.
    SetPicture(JigsawEventLoader::LoadImage(JigsawRules::ClampPictureIndex(_controller->Record().GetLastEventIndex())));
}

void JigsawMachine::SetMaterialOnGeneration()
{
    const int month = AppTime::Get()->CurrentDateTime().Month();
    // The month is stored with the puzzle, so a board loaded in a later month still shows the
    // picture it began with.
    _controller->Record().SetCurrentEvent(month);
    SetPicture(JigsawEventLoader::LoadImage(month));
}

}
