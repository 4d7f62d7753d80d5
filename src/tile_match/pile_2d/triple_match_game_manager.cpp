/*
 * Runs the pile of a level from its start to its clearing, and reacts to taps, shuffles, revives
 * and changes of screen size in between. A tap passes from the input system through the raycast to
 * EndTouch, which selects the tile and nudges its neighbours. The start positions kept in
 * LevelManager's tile records have to follow whenever the pile is rearranged, since the refit and
 * the depth repacking work from them. The footer layout is frozen when a level starts and released
 * when it finishes.
 */
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/base_events_manager.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "runtime/date_time.h"
#include "runtime/random.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/undo_manager.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/level_data.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/safe_area.h"

namespace Tumbletile
{

using TripleMatch2D::Pile;
using TripleMatch2D::TileView;

/// How a tile gives way when one that it touches is taken.
struct TripleMatchGameManager::NudgeStyle
{
    // A factor on the distance from the wiring, not a distance itself.
    float reach;
    // In degrees, to either side of the present angle.
    float maxTurn;
    float minDuration;
    float maxDuration;
};

namespace
{

constexpr int PooledTiles = 200;
constexpr float TileSpriteWidth = 2.56f;

float DepthOf(const Ref<TileView>& tile)
{
    return tile->GetPosition().z;
}

}

TripleMatchGameManager::TripleMatchGameManager(Wiring wiring)
    : _wiring(std::move(wiring)),
      _inputTileSystem([this](Vector2 point) { return _wiring.raycastLogic->GetTileFromTouch(point); },
                       [this](Tile tile) { EndTouch(tile); })
{
}

void TripleMatchGameManager::OnAwake()
{
    _wiring.raycastLogic->SetFewRaysConfig();
    _wiring.tutorialSequences->Setup(&_inputTileSystem);
    if (_wiring.shuffleAllButton)
        _wiring.shuffleAllButton->OnClick.Add(this, &TripleMatchGameManager::ShuffleAll);
    // The pool exists only from here on, and ClearTiles dereferences it, so a level can start or
    // finish only after this has run.
    _tilesPool.emplace(YetAnotherObjectPooler<TileView>::PoolItem{_wiring.tileViewTemplate, PooledTiles, true},
                       _wiring.tilesPoolParent, true);
}

// Lifts the banner ban even if the object goes away in the middle of a level, before FinishLevel
// could do so.
void TripleMatchGameManager::OnDestruction()
{
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _noReadjustGameplayAdBan);
}

void TripleMatchGameManager::OnUpdate()
{
    // Without the meta-game, as in the level tools' tester, no level of the pile is ever open.
    const auto data = DataManager::Get();
    if (data && data->LevelIsActive())
        _inputTileSystem.Tick();
}

void TripleMatchGameManager::OnApplicationFocus(bool hasFocus)
{
    // The finger may have been lifted while the application was in the background, so the tile it
    // held is forgotten.
    if (hasFocus)
        _inputTileSystem.ResetCurrentTileView();
}

// The arguments are taken by value because they are used again after the wait for the next frame.
// The layout is settled first and the area fitted before CreateTiles. The records must reach
// LevelManager before anything looks one up by its tile.
Task<> TripleMatchGameManager::StartLevel(std::shared_ptr<const LevelData> levelData,
                                          std::vector<CollectableData> startingCollectables)
{
    UnsubscribeGameplayUILayoutCode();
    _distributionToUse.reset();
    _currentLevel = levelData;
    ClearTiles();
    co_await NextFrame();

    FitGameplayAreaBetweenHuds();
    LevelManager::Get()->SetTileData(CreateTiles(*levelData, std::move(startingCollectables)));
}

void TripleMatchGameManager::FinishLevel()
{
    _inputTileSystem.ResetCurrentTileView();
    ClearTiles();
    ReSubscribeGameplayUILayoutCode();
}

void TripleMatchGameManager::ClearTiles()
{
    // The shuffle's sequence is created with this object as its owner. It has to end before its
    // tiles go back to the pool, or it would go on moving them.
    Tweens::Kill(this);
    _tilesPool->ReturnAll(false);
    _tiles.clear();
    _collectableTutorials.clear();
}

TripleMatchGameManager::Tile TripleMatchGameManager::GetTileView(int uniqueId) const
{
    const auto found =
        std::ranges::find_if(_tiles, [uniqueId](const Tile& tile) { return tile->UniqueId() == uniqueId; });
    return found == _tiles.end() ? Tile() : *found;
}

Pile TripleMatchGameManager::FindOverlapTiles(const TileView& tileView, FindTilesQueryType queryType) const
{
    const float z = tileView.GetPosition().z;
    Pile results;
    for (const auto& collider : Physics::Overlapping(*tileView.GetPolygonCollider()))
    {
        // Physics can also report colliders that belong to no tile, and tiles in the bar no longer
        // count as part of the pile.
        const auto other = collider->Owner()->Get<TileView>();
        if (!other || other->IsInBottomBar())
            continue;
        // With this tile at -0.05, one at -0.06 is above and one at -0.04 below. A tile at exactly
        // the same depth is on neither side and turns up only in a query for all.
        const bool isOnWantedSide = queryType == FindTilesQueryType::Above ? DepthOf(other) < z : DepthOf(other) > z;
        if (queryType == FindTilesQueryType::All || isOnWantedSide)
            results.push_back(other);
    }
    return results;
}

void TripleMatchGameManager::EndTouch(Tile tileView)
{
    constexpr NudgeStyle Resting = {.reach = 1, .maxTurn = 10, .minDuration = 0.3f, .maxDuration = 0.6f};
    constexpr NudgeStyle Underneath = {.reach = 0.1f, .maxTurn = 5, .minDuration = 0.1f, .maxDuration = 0.2f};

    if (!tileView->IsTileEligibleForMovement())
        return;
    // The position and the neighbours must be read before the selection, which can take the tile
    // to the bar and so away from the gap.
    const Vector3 gap = tileView->GetPosition();
    Pile neighbours = FindOverlapTiles(*tileView, FindTilesQueryType::All);

    TileViewSelector::Get()->SelectTile2D(tileView, TileSelectionInfo::USER_TAP, true);
    // The selection may not have taken the tile. Then nothing is collected and no neighbour moves.
    if (!tileView->IsInBottomBar())
        return;

    if (const auto collectable = tileView->GetCollectableOnTile())
        DataManager::Get()->OnCollectCollectable(*collectable, 1);
    // The farthest first, and those that rested on the tile before those under it.
    std::ranges::stable_sort(neighbours, std::greater(), DepthOf);
    // Splits the sorted list and keeps the order within each part. With the gap at -0.05, depths
    // of -0.03, -0.04, -0.06, -0.07 become -0.06, -0.07 and then -0.03, -0.04. The returned range
    // starts at -0.03, and whatever comes before it gets the stronger Resting nudge.
    const auto underneath =
        std::ranges::stable_partition(neighbours, [&](const Tile& tile) { return DepthOf(tile) < gap.z; });
    for (auto neighbour = neighbours.begin(); neighbour != neighbours.end(); ++neighbour)
    {
        // One that is flying back from the bar is not part of the pile yet.
        if (!(*neighbour)->IsAnimating())
            Nudge(**neighbour, gap, neighbour < underneath.begin() ? Resting : Underneath);
    }
}

void TripleMatchGameManager::Nudge(TileView& tile, Vector3 towards, const NudgeStyle& style) const
{
    const Vector2 way = (towards - tile.GetPosition()).XY();
    // Changes only between distances of 0.3 and 0.35: up to 0.3 it is 1, at 0.32 it is 0.8, and
    // from 0.35 on it is 0.5. With the default distance of 0.2, a tile 0.32 away moves by 0.16
    // when resting and by 0.016 when underneath.
    const float closeness = Math::Clamp((SpriteScale - way.Length()) * 10, 0.5f, 1);
    const float distance =
        closeness * Random::Range(_wiring.fakePhysicsDistanceMin, _wiring.fakePhysicsDistanceMax) * style.reach;
    const Vector3 target = ConstrainPositionToPlayArea(tile.GetPosition() + Vector3(way.Normalized() * distance));
    const float angle = tile.GetSignedRotation() + Random::Range(-style.maxTurn, style.maxTurn);
    tile.StartAnimation(target, angle, Random::Range(style.minDuration, style.maxDuration));
}

Vector3 TripleMatchGameManager::ConstrainPositionToPlayArea(Vector3 position) const
{
    return PileRules::Constrain(position, _playArea, _wiring.playAreaPadding);
}

void TripleMatchGameManager::ShuffleAll()
{
    // Input stays off until the sequence completes, so no tile can be tapped while it glides.
    BaseEventsManager::DisableInputEvent().Invoke();

    // A copy, because the tiles that sit out the shuffle must stay in _tiles.
    Pile candidates = _tiles;
    std::erase_if(candidates, [](const Tile& tile) {
        return !tile->Owner()->ActiveSelf() || !tile->IsTileEligibleForMovement() || tile->IsAnimating();
    });
    // The depths below are handed out by index, so this random order is what mixes which tile lies
    // on top.
    Random().ShuffleItems(candidates);
    const std::vector<float> depths = CalculateTilesZPosition(candidates);

    // The seed is the millisecond within the second, so there are at most 1000 different runs.
    // Each tile draws x, y, angle and duration in that order; another order would give another
    // layout for the same seed.
    PileRules::ShuffleGenerator generator(static_cast<std::uint32_t>(DateTime::Now().Millisecond()));
    const Sequence shuffle = Sequence::Create(this);
    for (std::size_t index = 0; index < candidates.size(); ++index)
    {
        TileView& tile = *candidates[index];
        const Vector2 fraction = {generator.Next(), generator.Next()};
        const Vector3 position = ConstrainPositionToPlayArea({_playArea.PointAt(fraction), depths[index]});
        // The record must learn the new place, or a later refit or repacking would work from where
        // the tile lay before the shuffle.
        if (const auto record = LevelManager::Get()->GetTileDataFromTileView(tile))
            record->RefreshStartPosition(position);
        const float angle = tile.GetRotation() + generator.Next() * 90 - 45;
        const float duration = generator.Next() * 0.5f + 0.5f;
        // All glides start at 0, so the sequence lasts as long as its longest one. A draw of 0.5
        // gives a duration of 0.75.
        shuffle.Insert(0, tile.AnimateSequence(position, angle, duration, _wiring.shuffleCurve));
    }
    shuffle.OnComplete([] { BaseEventsManager::EnableInputEvent().Invoke(); });
}

void TripleMatchGameManager::Revive(const BottomBarSlots& bottomBarSlots, UndoManager& undoManager,
                                    Action onReviveVisualyCompleted)
{
    // Empty slots and tiles that carry a collectable are left out of the count.
    const auto tilesInBar = std::ranges::count_if(bottomBarSlots, [](const auto& slot) {
        return slot->TileViewHolding() && !slot->TileViewHolding()->GetCollectableOnTile();
    });
    // Never more than there are moves to undo: with five tiles in the bar, one of them carrying a
    // collectable, and three entries in the list, three are undone.
    const auto moves = std::min(tilesInBar, std::ssize(GameplayManager::Get()->KrlLevelRuntimeData().undoList));
    // Captures the callback by value, because it may run long after Revive has returned.
    const Action finish = [this, onReviveVisualyCompleted] {
        CheckRecalculateTopMostZAndTilePositions();
        BaseEventsManager::EnableInputEvent().Invoke();
        if (onReviveVisualyCompleted)
            onReviveVisualyCompleted();
    };

    BaseEventsManager::DisableInputEvent().Invoke();
    // Without an undo nobody else would call finish, and input would stay off.
    if (moves == 0)
    {
        finish();
        return;
    }
    DezAudioManager::Get()->PowerUp2();
    // Only the last command gets finish, so it is passed on once however many tiles go back.
    for (auto left = moves; left > 0; --left)
        undoManager.UndoCommand({}, left == 1 ? finish : Action(), true);
}

void TripleMatchGameManager::CheckRecalculateTopMostZAndTilePositions()
{
    // Depths grow more negative towards the camera. With the camera at -10, a top of -9.5 needs
    // nothing, while -10.01 would lie behind it and starts the repacking.
    if (_mostTopZ >= _wiring.mainCamera->Owner()->Position().z)
        return;
    const auto recordOf = [](const Tile& tile) { return LevelManager::Get()->GetTileDataFromTileView(*tile); };
    // Reorders _tiles itself, farthest first, by the recorded start depth and not by where a tile
    // is at present.
    std::ranges::stable_sort(_tiles, std::greater(),
                             [&](const Tile& tile) { return recordOf(tile)->startPositionOnBoard.z; });
    _mostTopZ = 0;
    for (const Tile& tile : _tiles)
    {
        // Counts up from 0 again, so the farthest tile lies one step in front of 0 and the last
        // one ends up at the new top.
        _mostTopZ -= PileRules::DepthStep;
        tile->SetPositionZ(_mostTopZ);
        recordOf(tile)->RefreshStartPosition(tile->GetPosition());
    }
}

void TripleMatchGameManager::FitPileToScreen()
{
    if (_tiles.empty())
        return;
    FitGameplayAreaBetweenHuds();
    const Rect area = CalculateRectTransformRectInWorldSpace(*_wiring.gameplayArea);
    // Nothing to do when the area is unchanged. A collapsed one is refused before _playArea is
    // overwritten, so the last usable area stays in force.
    if (area == _playArea || area.width <= 0 || area.height <= 0)
        return;

    // The first level's grid keeps its spacing.
    const Rect before = std::exchange(_playArea, area);
    // Keeping the old size around the new centre makes the carry a plain shift instead of a
    // stretch.
    const Rect after = _currentLevel->levelNumber == 1 ? Rect::FromCenter(area.Center(), before.Size()) : area;
    for (const Tile& tile : _tiles)
    {
        TileData& record = *LevelManager::Get()->GetTileDataFromTileView(*tile);
        // Done for tiles in the bar as well, so that their recorded place in the pile fits the new
        // area; only their present position is left alone.
        record.RefreshStartPosition(PileRules::Carry(record.startPositionOnBoard, before, after));
        if (tile->IsInBottomBar())
            continue;
        // Must come before the carry: a running glide jumps to its end in the old area, and that
        // end is then carried over. Otherwise its next step would pull the tile back to old
        // coordinates.
        tile->StopAnimating();
        tile->Owner()->SetPosition(PileRules::Carry(tile->GetPosition(), before, after));
        // For one that is flying back from the bar.
        tile->SetTarget(record.startPositionOnBoard);
    }
}

void TripleMatchGameManager::FitGameplayAreaBetweenHuds()
{
    // Brings pending layout changes up to date, since the HUD rectangles are read right below.
    Ui::Layout::Flush();
    const auto gameplay = GameplayManager::Get();
    const float barTop = _wiring.mainCamera->WorldToScreenPoint(BottomBarManager::Get()->WorldRect().Max()).y;
    // The bar and the bottom HUD may differ in height, and the higher edge limits the pile.
    const float bottom = std::max(barTop, gameplay->GetBottomHud()->BoundTransform()->ScreenRect().YMax());
    const float top = Screen::Size().y - gameplay->GetTopHud()->BoundTransform()->ScreenRect().y;
    const float pixelsPerUnit = _wiring.gameplayArea->Owner()->WorldScale().y;
    // Offsets are in the area's own units, not in pixels. On a screen 2000 high with the top HUD
    // starting at 1800, top is 200; at a scale of 2 that becomes an offset of -100.
    _wiring.gameplayArea->SetOffsets({0, bottom / pixelsPerUnit}, {0, -top / pixelsPerUnit});
}

// Pulled in by half a tile's width, 0.4 * 2.56 / 2 = 0.512, because the result bounds the centres
// of the tiles and not their edges.
Rect TripleMatchGameManager::CalculateRectTransformRectInWorldSpace(const Ui::RectTransform& rect) const
{
    const Camera& camera = *_wiring.mainCamera;
    const Rect onScreen = rect.ScreenRect();
    return Rect::FromMinMax(camera.ScreenToWorldPoint(onScreen.Min()).XY(),
                            camera.ScreenToWorldPoint(onScreen.Max()).XY())
        .Expanded(-SpriteScale * TileSpriteWidth / 2);
}

void TripleMatchGameManager::UnsubscribeGameplayUILayoutCode()
{
    // A banner that came up in the middle of a level would push the bar into the pile.
    if (!_didUnsubscribeFooterRelayout && BannerHeightProvider::FooterHeight() < 1)
    {
        // Remembers that the layout was really frozen. With a footer already showing, no ban is
        // added and ReSubscribeGameplayUILayoutCode has nothing to undo; a second start without a
        // finish does not add the ban twice.
        _didUnsubscribeFooterRelayout = true;
        AdVisibilityBanManager::AddBan(ZQAdType::Banner, _noReadjustGameplayAdBan);
        _wiring.gameplaySafeArea->SetCompensateForFooter(false);
        _wiring.gameplaySafeArea->UnsubscribeOnFooterChanged();
    }
    _wiring.gameplaySafeArea->CompensateForNotches();
    GameplayManager::Get()->AdjustGameplayWhenFooterHeightChanges();
}

void TripleMatchGameManager::ReSubscribeGameplayUILayoutCode()
{
    // Clears the flag while testing it, so a repeated call returns here.
    if (!std::exchange(_didUnsubscribeFooterRelayout, false))
        return;
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _noReadjustGameplayAdBan);
    _wiring.gameplaySafeArea->SetCompensateForFooter(true);
    _wiring.gameplaySafeArea->SubscribeOnFooterChanged();
    // The footer may have started while the layout was frozen.
    _wiring.gameplaySafeArea->CompensateForNotches();
    GameplayManager::Get()->AdjustGameplayWhenFooterHeightChanges();
}

const std::vector<std::shared_ptr<const LevelData>>& TripleMatchGameManager::AllLevels()
{
    return Models::Progression::Get()->targetMatch3ProgressionLevels;
}

int TripleMatchGameManager::DebugGetDefaultLevelTotalTiles(int levelIndexInProgression) const
{
    return KrlDataManager::Get()->GetLevelScriptable(levelIndexInProgression)->totalNumberOfItems;
}

std::shared_ptr<const LevelData> TripleMatchGameManager::DebugGetCurrentLevel() const
{
    const auto data = DataManager::Get();
    // _currentLevel outlives FinishLevel, so it counts only while a level is active. Otherwise the
    // level comes from the progression, where at() throws for an index past the end.
    return data->LevelIsActive() ? _currentLevel : AllLevels().at(data->CurrentLevelIndexInProgression());
}

}
