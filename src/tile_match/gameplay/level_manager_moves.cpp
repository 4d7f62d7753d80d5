/*
 * Carries out a tile's move to the bar and what follows from it. MoveTileToBottom starts the
 * tile's animation or a lightning bolt, and CompleteMove runs when that reports back: it reveals a
 * question tile, announces the score and hands over to RemoveTiles or RemoveCollectableTiles. The
 * move carries its end-of-game callback along, and whichever step finishes the move has to see
 * that it is called. Other methods choose tiles for power-ups, play a series of lightning matches
 * and take the board off screen. Much of this runs after the starting call has returned, so
 * callbacks hold their own copies of the move.
 */
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "level_hud/effects/vfx_manager.h"
#include "level_hud/top/top_hud.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/hub/data_manager.h"
#include "platform/native/vibrator.h"
#include "runtime/random.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/power_ups.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/krl_collectable_view.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/animation_timings.h"
#include "tile_match/level_data/constants.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/haptics/haptics_manager.h"

namespace Tumbletile
{

// Describes how a collectable leaves: onStart runs as the exit begins, onScaled once the tile has
// shrunk to scale, halfway through. Either may stay empty, so both are tested before they are
// called.
struct LevelManager::CollectableExit
{
    Template<SceneObject> effect;
    float scale = 0.4f;
    Action onStart = {};
    /// What the collectable gives the player.
    Action onScaled = {};
};

namespace
{

using enum TileSelectionInfo;

constexpr float EffectLifetime = 2;
constexpr int SecondsPerClock = 10;
/// From the tile that completes a triple to where its points show.
constexpr Vector3 ScoreOffset = {-0.45f, 0.6f};

// The tile is only hidden, not destroyed, so the mask that AnimateRemoval switched off and the
// sorting layer are reset for its next appearance.
void PutAway(ITileView& tile)
{
    tile.Owner()->SetActive(false);
    tile.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    tile.SetSortingLayer(SortingLayer::Default);
}

}

void LevelManager::MoveTileToBottom(TileMove move)
{
    // Tiles hit by the super bolt keep their sorting layer; all others are drawn with the bar from
    // the start of the move.
    if (!IsSuperLightningBolt(move.tileSelectionInfo))
        move.tileView->SetSortingLayer(SortingLayer::BottomBar);
    // A move that ends the game shuts out further input while it is still being animated.
    if (move.onGameEnded)
        BaseEventsManager::DisableInputEvent().Invoke();

    // Holds its own reference to the tile, because a bolt calls this after MoveTileToBottom has
    // returned.
    const auto punch = [this, tile = move.tileView] {
        tile->UpdateSpriteBasedOnState(true);
        Sequence::Create(this).Append(Tweens::PunchScale(
            tile->Owner(), _scaleUpVector, _timings->tileScaleUpDownDuration, {.vibrato = 0, .elasticity = 0}));
    };
    if (Has(move.tileSelectionInfo, LIGHTNING_BOLT))
    {
        // With a bolt, both the punch and the completion wait for its climax, and AnimateTile is
        // not used. Any other tile is punched at once and completed when AnimateTile reports back.
        StrikeWithLightning(move, WhileThisBoardLasts([this, move, punch] {
                                punch();
                                CompleteMove(move);
                            }));
        return;
    }
    punch();
    move.tileView->AnimateTile(WhileThisBoardLasts([this, move] { CompleteMove(move); }), false);
}

// One tile gets a bolt of its own, any other number shares one effect over the whole list. Either
// way onClimax is handed over once, so the move is completed once and not per tile.
void LevelManager::StrikeWithLightning(const TileMove& move, Action onClimax)
{
    const bool isSuper = IsSuperLightningBolt(move.tileSelectionInfo);
    if (move.tileViewsToRemove.size() == 1)
    {
        VFXManager::Get()->ActivateLightningBolt(move.tileView->Owner(), std::move(onClimax), isSuper);
        return;
    }
    VFXManager::Tiles struck;
    for (const auto& tile : move.tileViewsToRemove)
        struck.push_back(tile->Owner());
    VFXManager::Get()->ActivateLightningBolt(std::move(struck), std::move(onClimax), isSuper);
}

void LevelManager::CompleteMove(const TileMove& move)
{
    ITileView& tile = *move.tileView;
    // Remembered before the type is overwritten, because a revealed tile asks for a delayed
    // removal further down.
    const bool isRevealed = tile.Type() == TileType::Question;
    if (isRevealed)
    {
        tile.SetType(TileType::Normal);
        tile.Reveal(false);
    }
    Debug::Log("MoveTile To Bottom On Complete Callback", Color::White());
    // A tile that waits for its bolt is still on the board, where the bar's mask would hide it.
    if (!Has(move.tileSelectionInfo, LIGHTNING_BOLT))
        tile.SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    // Either there is nothing to remove, or the tile is already leaving and a second removal must
    // not start. No later step will call the end callback in this case, so it runs here.
    if (!move.canRemove || tile.IsRemoving())
    {
        if (move.onGameEnded)
            move.onGameEnded();
        return;
    }
    if (!Has(move.tileSelectionInfo, LIGHTNING_BOLT | REVIVE) && !tile.GetCollectableOnTile())
        AnnounceScore(tile);
    if (move.isCollectable)
        RemoveCollectableTiles(move);
    else
        RemoveTiles(move.tileViewsToRemove, move.tileSelectionInfo, move.onGameEnded,
                    move.amountOfJokers > 0 || isRevealed);
}

// The offset is added in world units before the projection, so it keeps its proportion to the
// tiles on any screen. A tile at (1, 2) shows its points at (0.55, 2.6).
void LevelManager::AnnounceScore(const ITileView& tile) const
{
    MahjongEventsManager::Get()->OnPlayerScored(
        _gameCamera->WorldToScreenPoint(tile.Owner()->Position() + ScoreOffset));
}

void LevelManager::RemoveTiles(const TileViews& tileViewsToRemove, TileSelectionInfo selectionInfo, Action action,
                               bool delay)
{
    // Removed tiles cannot be brought back, so they leave the undo system before the base class
    // takes them away. The super bolt skips this step.
    if (!IsSuperLightningBolt(selectionInfo))
    {
        for (const auto& tile : tileViewsToRemove)
            MahjongEventsManager::Get()->RemoveFromUndoSystem(tile->UniqueId());
    }
    BaseLevelManager::RemoveTiles(tileViewsToRemove, selectionInfo, std::move(action), delay);
}

// All parts are inserted at 0, so the tiles leave together. A full match collapses into its first
// tile, the anchor; with any other count, each tile shrinks to nothing by itself in 0.2 seconds.
Sequence LevelManager::AnimateRemoval(const TileViews& tiles)
{
    const Sequence all = Sequence::Create(this);
    for (const auto& tile : tiles)
    {
        if (tiles.size() != Constants::TilesPerMatch)
        {
            all.Insert(0, Tweens::Scale(tile->Owner(), 0, 0.2f).OnComplete([tile] { PutAway(*tile); }));
            continue;
        }
        // Without the mask the tiles stay visible even where the animation takes them past its
        // edge; PutAway switches it on again.
        tile->SetMaskInteraction(MaskInteraction::None);
        const auto& anchor = tiles.front();
        all.Insert(0, tile == anchor ? AnimateAnchor(tile) : AnimateIntoAnchor(tile, anchor->Owner()->Position()));
    }
    return all;
}

// The timing depends on AnimateIntoAnchor, whose tiles reach the anchor at 0.225 seconds and are
// hidden at 0.25. The anchor shrinks to 0.7 between 0.2 and 0.3 and to nothing by 0.55, so it
// vanishes only after swallowing them. A change to the times in one method needs a look at the
// other.
Sequence LevelManager::AnimateAnchor(const Ref<ITileView>& anchor)
{
    // In front of the two that it swallows, and of the tiles that close the gap.
    anchor->SetSortingOrder(1);
    return Sequence::Create(this)
        .InsertCallback(
            0.1f, [this, anchor] { InstantiateEffect(_wiring.generalCollectiblesEffect, anchor->Owner()->Position()); })
        .InsertCallback(0.2f, [this] { HapticsManager::Instance()->Vibrate(*_wiring.hapticsConfig); })
        .Insert(0.2f, Tweens::Scale(anchor->Owner(), 0.7f, 0.1f))
        .Insert(0.3f, Tweens::Scale(anchor->Owner(), 0, 0.25f))
        .AppendCallback([anchor] { PutAway(*anchor); });
}

// Squeezes the tile, then restores its scale while it moves to the anchor. The scale is read first
// because it need not be 1: at 0.6 the tile becomes 0.54 wide and 0.66 high. Join starts the move
// together with the second scaling, so it runs from 0.125 to 0.225 seconds.
Sequence LevelManager::AnimateIntoAnchor(const Ref<ITileView>& tile, Vector3 anchorPosition)
{
    constexpr float Squeeze = 0.125f;
    const Vector3 scale = tile->Owner()->LocalScale();
    return Sequence::Create(this)
        .Append(Tweens::Scale(tile->Owner(), scale * Vector3(0.9f, 1.1f, 1), Squeeze))
        .Append(Tweens::Scale(tile->Owner(), scale, Squeeze))
        .Join(Tweens::Move(tile->Owner(), anchorPosition, 0.1f))
        .AppendCallback([tile] { PutAway(*tile); });
}

// Finds the kind by comparing the definition with the database entries themselves. The first
// streak collectable sets off a lightning effect and the second adds 10 seconds, both at the
// halfway point. Every other collectable keeps the default scale of 0.4 and has no onScaled.
LevelManager::CollectableExit LevelManager::ExitOf(const Ref<Collectable>& collectable) const
{
    const CollectablesDatabase& kinds = *_wiring.collectables;
    if (collectable == kinds.streakCollectables.at(0))
    {
        return {
            .effect = _wiring.lightingCollectiblesEffect,
            .scale = 0.2f,
            .onStart = [] { Haptics::Vibrator::Vibrate(0.2f, 1, 1); },
            .onScaled = [] { GameplayManager::Get()->LightningEffect(1); },
        };
    }
    if (collectable == kinds.streakCollectables.at(1))
    {
        return {
            .effect = _wiring.clockCollectiblesEffect,
            .scale = 0.2f,
            .onScaled = [] { GameplayManager::Get()->ExtraTime(SecondsPerClock); },
        };
    }

    const std::pair<Ref<Collectable>, void (DezAudioManager::*)()> cues[] = {
        {kinds.gemCollectable, &DezAudioManager::GemCollected},
        {kinds.weeklyChallengeCollectable, &DezAudioManager::WeeklyCollected},
        {kinds.renovateCollectable, &DezAudioManager::RenovateItemCollect},
        {kinds.jigsawCollectable, &DezAudioManager::JigsawItemCollect},
    };
    CollectableExit exit = {.effect = _wiring.generalCollectiblesEffect};
    for (const auto& [kind, cue] : cues)
    {
        // A collectable without a cue leaves onStart empty and still gets the general effect. The
        // audio manager is fetched when the cue plays, not here.
        if (kind == collectable)
            exit.onStart = [cue] { std::invoke(cue, *DezAudioManager::Get()); };
    }
    return exit;
}

// The tile must hold a collectable, since its definition decides the exit. The tile shrinks to
// exit.scale in 0.25 seconds, the reward is given, and another 0.25 seconds take it to nothing.
void LevelManager::RemoveCollectableTiles(const TileMove& move)
{
    constexpr float ScaleDuration = 0.25f;
    const Ref<ITileView> tile = move.tileView;
    const auto collectable = tile->GetCollectableOnTile();
    const CollectableExit exit = ExitOf(collectable->GetCollectableDefinition());

    InstantiateEffect(exit.effect, tile->Owner()->Position());
    if (exit.onStart)
        exit.onStart();
    // Marks the tile as leaving for the whole half second of the animation, not just at its end.
    tile->StartRemoving();
    tile->SetSortingLayer(SortingLayer::Default);
    tile->SetSortingOrder(2);
    MahjongEventsManager::Get()->OnCollectCollectableKeepCombo();
    GameplayManager::Get()->GetTopHud()->UpdateCollectable(*collectable);

    Sequence::Create(this)
        .Append(Tweens::Scale(tile->Owner(), exit.scale, ScaleDuration))
        .AppendCallback([onScaled = exit.onScaled] {
            if (onScaled)
                onScaled();
        })
        .Append(Tweens::Scale(tile->Owner(), 0, ScaleDuration))
        .OnComplete([move] {
            // The bar is cleared and input dealt with before the end callback, which therefore
            // comes last and finds the move finished. The move is captured by value, as the
            // parameter is a reference that may be gone by now.
            move.tileView->Owner()->SetActive(false);
            TakeOutOfBar(move.tileViewsToRemove);
            EnableInputAfter(move.tileSelectionInfo);
            if (move.onGameEnded)
                move.onGameEnded();
        });
}

// Each effect is a new object under the board that is destroyed after two seconds, so callers need
// not keep track of it.
void LevelManager::InstantiateEffect(const Template<SceneObject>& effect, Vector3 position)
{
    const auto instance = Instantiate(effect, _board);
    instance->SetPosition(position);
    Tweens::DelayedCall(instance, EffectLifetime, [instance] { instance->Destroy(); });
}

// Returns while the matches are still to come. The callback follows after the last one, and not at
// all if the game ends or the board changes before that.
void LevelManager::LightningBoltEffect(int matches, bool superLightningBolt, Action onEffectFinished)
{
    StartRoutine(LightningBoltEffectRoutine(matches, superLightningBolt, std::move(onEffectFinished)));
}

// Makes up to the given number of matches, with a delay after each, the last included, so input
// does not return right on top of it. When no full triple can be found, nothing is selected but
// the delay still passes.
Task<> LevelManager::LightningBoltEffectRoutine(int matches, bool superLightningBolt, Action onEffectFinished)
{
    // The super bolt carries the plain flag as well, so a test for LIGHTNING_BOLT covers both.
    const TileSelectionInfo info = superLightningBolt ? LIGHTNING_BOLT | SUPER_LIGHTNING_BOLT : LIGHTNING_BOLT;
    // The board number is taken at the start, because another board may be set up during a delay.
    // The numbers then differ, and the routine stops before it picks tiles there.
    const auto isOver = [this, board = BoardNumber()] {
        return board != BoardNumber() || GameplayManager::Get()->IsGameEnded() || !DataManager::Get()->LevelIsActive();
    };

    // Tiles picked after the end would be refused, and be neither on the board nor in the bar after a revive.
    for (int match = 0; match < matches && !isOver(); ++match)
    {
        const TileDataList triple = PowerUps::LightningBoltTiles(*this);
        if (triple.size() == Constants::TilesPerMatch)
            AutoSelectTiles(triple, info, false);
        co_await Delay(_wiring.lightningBoltDelayBetweenMatches);
    }
    // Leaves input and callback alone, so that a routine from an earlier board does not open input
    // on a finished or different one.
    if (isOver())
        co_return;
    BaseEventsManager::EnableInputEvent().Invoke();
    if (onEffectFinished)
        onEffectFinished();
}

void LevelManager::CollectCollectable(ITileView& tileView)
{
    const Ref<KRLCollectableView>* view = ExistingCollectables.Find(tileView.UniqueId());
    if (!view)
        return;
    (*view)->OnCollectableReveal(tileView.Owner()->Position());
    tileView.OnGetCollectable();
    // The view pointer refers to an entry of this map, so the entry is erased only after its last
    // use.
    ExistingCollectables.erase(tileView.UniqueId());
}

// The power-up chooses tile data; each piece is exchanged for its view on the board, in the same
// order.
TileViews LevelManager::GetAvailableTileViewMatch(bool setInBottomBar, FetchTilesType fetchTilesType)
{
    const auto& slots = BottomBarManager::Get()->GetBottomBarSlots();
    TileViews views;
    for (const auto& tile : PowerUps::FetchTilesForPowerUp(*this, slots, fetchTilesType, setInBottomBar))
        views.push_back(GetTileViewInBoard(*tile));
    return views;
}

// The sequence is returned paused, and the caller has to play it. Input is already off by then,
// and nothing here switches it on again. When the level is being reset, the tiles in the bar
// shrink away along with the layers.
Sequence LevelManager::AnimateOffScreen(bool isShuffle, bool isResettingLevel)
{
    BaseEventsManager::DisableInputEvent().Invoke();
    const Sequence leaving = Sequence::Create(this);
    for (const auto& [id, layerView] : _layerViewsInLevel)
    {
        if (!layerView->IsCleared())
            leaving.Insert(0, layerView->AnimateOffScreen(this, isShuffle));
    }
    if (isResettingLevel)
    {
        for (const auto& tile : BottomBarManager::Get()->GetCurrentTilesViews())
            leaving.Insert(0, Tweens::Scale(tile->Owner(), 0, 0.4f));
    }
    return leaving.Pause();
}

// Layer ids run from 0 without gaps, so with 4 layers the top one has id 3.
Ref<MahjongCommon::TileView> LevelManager::GetRandomTopTile() const
{
    return GetLayerView(static_cast<int>(_layerViewsInLevel.size()) - 1)->GetRandomTileView();
}

// Tiles of the top layer and tiles that hold a collectable are left out. The rest is shuffled
// before it is cut, so the choice is random, and it may be shorter than asked: 5 wanted out of 3
// gives 3.
std::vector<Ref<MahjongCommon::TileView>> LevelManager::GetRandomNonCollectablesTiles(int amount) const
{
    auto tiles = GetAllRemainingTilesView(false);
    std::erase_if(tiles, [](const auto& tile) { return tile->IsHoldingCollectable(); });
    Random::Shuffle(tiles);
    tiles.resize(std::min<std::size_t>(tiles.size(), amount));
    return tiles;
}

}
