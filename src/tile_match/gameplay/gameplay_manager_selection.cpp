/*
 * Turns the selection of a tile into a move: it checks whether the tile may go, places it in the
 * bar, records the undo step, decides whether the level is over and hands the move to the level
 * manager. The outcome is settled at once, while the screen that shows it waits in the move's
 * onGameEnded callback. Pile tiles and layered tiles have an entry point each and share the steps
 * between. Their order matters, since later steps read what earlier ones have changed.
 */
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/effects/krl_audio.h"
#include "metagame/hub/data_manager.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/gameplay/firebase_custom_keys.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/move.h"
#include "tile_match/gameplay/score_manager.h"
#include "tile_match/gameplay/undo_manager.h"
#include "tile_match/pile_2d/tile_view.h"
#include "ui_toolkit/haptics/haptics_manager.h"

namespace Tumbletile
{

namespace
{

using enum TileSelectionInfo;

// EndLevelIfDecided attaches this to the deciding move, so the next screen waits until that move's
// animation is over.
void ShowOutcome()
{
    // First, because the next screen may want input off for animations of its own.
    BaseEventsManager::EnableInputEvent().Invoke();
    DataManager::Get()->OnLevelVisualyCompleted();
}

}

void GameplayManager::TileSelected2D(Ref<TripleMatch2D::TileView> tile, TileSelectionInfo info,
                                     bool checkBottomBarUponInsertion)
{
    // A collectable in a full bar holds back taps only; lightning passes.
    if (!AcceptsSelection(info) || (Has(info, USER_TAP) && !Has(info, LIGHTNING_BOLT) && CollectableHoldsUpTheBar()))
        return;

    TileMove move = PlaceInBar(tile, info, checkBottomBarUponInsertion);
    // Lightning strikes and collectables leave no undo step. The step is recorded after
    // PlaceInBar, because it needs the tiles that the move clears.
    if (!Has(info, LIGHTNING_BOLT) && !move.isCollectable)
        _wiring.undoManager->AddCommand(Move(tile->UniqueId(), tile->LayerParent(), {}, move.tileViewsToRemove));
    move.onGameEnded = EndLevelIfDecided(info);
    // The callback is set after a win as well, so the loss is tested again before the buttons are
    // switched off.
    if (move.onGameEnded && GameIsLost(info))
        _wiring.bottomHud->SetButtonsNonInteractable();
    StartMove(std::move(move));
}

void GameplayManager::TileSelected(Ref<ITileView> tile, TileSelectionInfo info, bool checkBottomBarUponInsertion)
{
    if (!AcceptsSelection(info))
        return;

    LevelManager& board = *_wiring.levelManager;
    board.CheckBlockingTilesOnTileSelected(tile->UniqueId());
    FirebaseCustomKeys::SetLastTileSelectedValue(*tile, info);

    TileMove move = PlaceInBar(tile, info, checkBottomBarUponInsertion);
    const auto jokers = board.GetReservedJokerTiles(move.amountOfJokers).first;
    _wiring.undoManager->AddCommand(Move(tile->UniqueId(), tile->LayerParent(), jokers, move.tileViewsToRemove));
    // Must follow the undo step, which reads the tile's layer, and precede EndLevelIfDecided,
    // which wins a level without targets once its layers are cleared.
    board.ClearTileViewFromLayer(*tile);
    move.onGameEnded = EndLevelIfDecided(info);
    StartMove(std::move(move));
}

// Lightning needs no free slot, because PlaceInBar sets its tiles apart from the slots. Other
// selections need one and are dropped, not queued, when there is none.
bool GameplayManager::AcceptsSelection(TileSelectionInfo info) const
{
    if (_isGameEnded)
        return false;
    if (Has(info, LIGHTNING_BOLT) || _wiring.bottomBarManager->FreeSlotCount() > 0)
        return true;
    Debug::Log("Waiting For Animation");
    return false;
}

bool GameplayManager::CollectableHoldsUpTheBar() const
{
    // It frees only one slot, so further taps could leave the bar overfull with nothing left to go.
    const BottomBarManager& bar = *_wiring.bottomBarManager;
    return bar.IsSlotTaken(BottomBarManager::LastSlotIndex) && HasPendingRemovals() &&
           std::ranges::any_of(bar.GetCurrentTilesViews(),
                               [](const auto& tile) { return tile->GetCollectableOnTile() != nullptr; });
}

// The tile must have a record in the level manager, since the record is used without a test. A
// target counts as taken when its tile enters the bar, not when its triple clears, so a level can
// be won before the animation starts.
TileMove GameplayManager::PlaceInBar(const Ref<ITileView>& tile, TileSelectionInfo info,
                                     bool checkBottomBarUponInsertion)
{
    BottomBarManager& bar = *_wiring.bottomBarManager;
    tile->SetInBottomBar(true);
    tile->ChangeLayer(SceneObjectLayer::BottomBar);
    const auto record = _wiring.levelManager->GetTileDataFromTileView(*tile);
    _wiring.levelManager->SetTileInBottomBar(*record);
    if (record->isTarget)
        _wiring.levelManager->OnRemoveTargetTile(record->sharedId);

    const bool isCollectable = tile->GetCollectableOnTile() != nullptr;
    BarMatch match;
    if (Has(info, LIGHTNING_BOLT))
    {
        if (checkBottomBarUponInsertion)
            match = bar.CheckBottomBarUponAutoInsertion(tile);
        bar.SetTileViewInAutoSelected(tile);
    }
    else
    {
        // A shift index of 0 or more means that tiles must make way first; a negative one leaves
        // the bar as it is. The match is worked out before the tile is stored in its slot, which
        // is why the tile is passed along.
        const auto [slot, shiftIndex] = bar.GetBottomBarTilePosition(*tile);
        if (shiftIndex >= 0)
            bar.ShiftListRightAtIndex(shiftIndex);
        match = bar.CheckBottomBarUponManualInsertion(tile, *slot);
        bar.SetTileViewInSlot(*slot, tile);
        tile->SetTarget(slot->Owner()->Position(), slot);
    }
    // A collectable leaves alone. This replaces any match found above, so no other tiles go with
    // it.
    if (isCollectable)
        match = {.tiles = {tile}};

    const bool clears = isCollectable || match.IsTriple();
    const TileMove move = {
        .tileView = tile,
        .tileSelectionInfo = info,
        .canRemove = clears,
        .tileViewsToRemove = clears ? match.tiles : TileViews(),
        .amountOfJokers = match.jokers,
        .isCollectable = isCollectable,
    };
    if (clears)
        MarkForRemoval(move);
    return move;
}

// Must run before the loss test: a tap that takes the last slot but completes a triple does not
// lose, because the ids added here make removals pending. If the bar holds any of the tiles, the
// ids of all of them are added.
void GameplayManager::MarkForRemoval(const TileMove& move)
{
    if (!Has(move.tileSelectionInfo, LIGHTNING_BOLT | REVIVE))
        _wiring.scoreManager->OnPlayerScoreForData(move.isCollectable);
    if (_wiring.bottomBarManager->IsAnyTileInBottomBar(move.tileViewsToRemove))
    {
        for (const auto& tile : move.tileViewsToRemove)
            _willRemoveTiles.insert(tile->UniqueId());
    }
    _wiring.levelManager->SetTilesToBeRemoved(move.tileViewsToRemove);
}

// The win is tested before the loss, so a move that meets both conditions wins. An empty result
// means that the level goes on.
GameplayManager::Action GameplayManager::EndLevelIfDecided(TileSelectionInfo info)
{
    if (_layeredLevelEnded)
    {
        const bool won = GameIsWon();
        if (won || GameIsLost(info))
        {
            _isGameEnded = true;
            // The callback is moved out of the member, so it can be called only once and the
            // member is free again before it runs.
            return [ended = std::exchange(_layeredLevelEnded, {}), won] { ended(won); };
        }
        return {};
    }
    if (GameIsWon())
    {
        _isGameEnded = true;
        FirebaseCustomKeys::ResetLastTileSelectedValue();
        Debug::Log("Game WON");
        DataManager::Get()->OnLevelWon();
    }
    else if (GameIsLost(info))
    {
        _isGameEnded = true;
        DataManager::Get()->OnLevelLost();
    }
    return _isGameEnded ? ShowOutcome : Action();
}

// Taking all targets wins even if other tiles remain. Without targets every layer must be cleared,
// and a board with no layers passes that test.
bool GameplayManager::GameIsWon() const
{
    const LevelManager& board = *_wiring.levelManager;
    if (!board.GetTargetTiles().empty())
        return board.GetRemainingTargetTiles().empty();
    return std::ranges::all_of(board.GetLayerViews(), [](const auto& layer) { return layer.second->IsCleared(); });
}

// Only a tap can lose, and only when nothing in the bar is on its way out, since a pending removal
// will still free slots.
bool GameplayManager::GameIsLost(TileSelectionInfo info) const
{
    return Has(info, USER_TAP) && !HasPendingRemovals() &&
           _wiring.bottomBarManager->IsSlotTaken(BottomBarManager::LastSlotIndex);
}

// Sound and vibration answer the player's own tap only. The move is given away last, because its
// tile is read before that.
void GameplayManager::StartMove(TileMove move)
{
    if (Has(move.tileSelectionInfo, USER_TAP))
    {
        KrlAudio::Get()->TileSelected();
        const auto& pulse = move.tileView->IsTarget() ? _wiring.targetTileTapHaptics : _wiring.tileTapHaptics;
        HapticsManager::Instance()->Vibrate(*pulse);
    }
    _wiring.levelManager->MoveTileToBottom(std::move(move));
}

}
