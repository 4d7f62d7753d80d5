/*
 * Drives one layer of tiles on screen: it hands presses to the tile that was hit, tracks which
 * tiles remain and builds the slides in and out. SetLayerParameters must come before tiles are
 * added, because it empties both lists and fixes the positions that the slides use. The starting
 * list keeps the added tiles for their return to the pool, while the remaining list shrinks as
 * tiles are cleared and decides which ones fade or change picture. Slides are returned paused, so
 * the caller has to start them.
 */
#include "tile_match/board/layered/layer_view.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/raycast.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/object_pooler.h"
#include "runtime/random.h"
#include "tile_match/board/base_level_manager.h"
#include "tile_match/level_data/animation_timings.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/tile_scriptable.h"

namespace Tumbletile
{

namespace
{
constexpr float SlideDistance = 0.3f;
}

void LayerView::OnCreate()
{
    _animDuration = AnimationTimings::Get()->layerMoveInGameDuration;
}

void LayerView::OnUpdate()
{
    const Vector2 pointer = Input::PointerPosition();
    // A press that lands on the interface stops here and does not reach a tile beneath it.
    if (!Input::PointerDown() || Ui::Raycast(pointer))
        return;
    // Tiles on their way to the bar count too, or one press would also reach the tile that it has just uncovered.
    const auto hit = Physics::Pick(Camera::Main()->ScreenToWorldPoint(pointer).XY());
    // The pick covers the whole scene, so the parent check makes a layer respond only to its own
    // tiles.
    if (hit && hit->Owner()->Parent() == Owner())
        hit->Owner()->Get<MahjongCommon::TileView>()->OnPointerDown({.position = pointer, .target = hit->Owner()});
}

void LayerView::SetLayerParameters(int id, Vector3 layerPosition, const LevelBoundaries& boundaries,
                                   LayerAnimate animateTo, bool layerCleared)
{
    _id = id;
    _boundaries = boundaries;
    _layerAnimateTo = animateTo;
    _startPos = layerPosition;
    _isCleared = layerCleared;
    _startingTileViews.clear();
    _remainingTileViews.clear();
    // Comes after the start position and the direction are stored, since it reads both.
    SetOffscreenPos();
}

void LayerView::SetOffscreenPos()
{
    _startAnimationPosition = _startPos;
    // From a start at y = 1, Top gives 1.3 and any other direction gives 0.7.
    _startAnimationPosition.y += _layerAnimateTo == LayerAnimate::Top ? SlideDistance : -SlideDistance;
}

void LayerView::AddTileToStartingList(const Tile& tile)
{
    _startingTileViews.Add(tile->UniqueId(), tile);
}

void LayerView::AddTileViewToRemainingList(const Tile& tile)
{
    _remainingTileViews.Add(tile->UniqueId(), tile);
}

void LayerView::AddTileViewToLists(const Tile& tile)
{
    AddTileToStartingList(tile);
    AddTileViewToRemainingList(tile);
}

void LayerView::TileClearedFromLayer(const ITileView& tileView)
{
    // The tile stays in the starting list, from which ResetTileViews later returns it to the pool.
    _remainingTileViews.erase(tileView.UniqueId());
    if (!_remainingTileViews.empty())
        return;
    Debug::LogFormat("Layer {0} cleared", _id);
    _isCleared = true;
}

LayerView::Tile LayerView::GetRandomTileView() const
{
    return Random::Pick(_remainingTileViews.Values());
}

void LayerView::TeleportToOffScreenX()
{
    Owner()->SetPosition(_startAnimationPosition);
}

void LayerView::MoveToStartPos()
{
    Owner()->SetPosition(_startPos);
}

void LayerView::SetAlphaOnTileRenderers(float alpha)
{
    for (const auto& [id, tile] : _remainingTileViews)
        tile->SetAlphaOnRenderers(alpha);
}

Sequence LayerView::AnimateInGameScreen(bool isShuffle)
{
    // The move fills the time from 0 to the layer's duration. Fades inserted at 0 run alongside
    // it, and the target fade begins as the move ends: at 0.4 for a duration of 0.4.
    const Sequence slide = Sequence::Create(this).Append(Tweens::Move(Owner(), _startPos, _animDuration));
    for (const auto& [id, tile] : _remainingTileViews)
    {
        slide.Insert(0, tile->FadeInTile());
        if (!isShuffle && tile->IsTarget())
            slide.Insert(_animDuration, tile->FadeTargetRenderer());
    }
    return slide.Pause();
}

Sequence LayerView::AnimateOffScreen(Ref<BaseLevelManager> levelManager, bool isShuffle)
{
    const Sequence slide =
        Sequence::Create(this).Append(Tweens::MoveY(Owner(), _startAnimationPosition.y, _animDuration));
    for (const auto& [id, tile] : _remainingTileViews)
        slide.Insert(0, tile->FadeOutTile());
    if (isShuffle)
    {
        // The pictures are swapped only after the slide and fades have finished. The manager's
        // reference is captured by value because this runs after the method has returned.
        slide.OnComplete([this, levelManager] {
            TeleportToOffScreenX();
            SetTileViewsSpritesOnShuffle(*levelManager);
        });
    }
    return slide.Pause();
}

void LayerView::SetTileViewsSpritesOnShuffle(const BaseLevelManager& levelManager)
{
    for (const auto& [id, tile] : _remainingTileViews)
    {
        const auto kind = levelManager.GetScriptableTileFromId(tile->SharedId());
        // A question tile takes on its real kind below but displays the question mark's picture,
        // so the two are looked up separately.
        const auto shown = tile->Type() == TileType::Question
                               ? levelManager.GetScriptableTileFromId(Constants::QUESTION_MARK_SHARED_ID)
                               : kind;
        tile->ChangeTileScriptable(kind);
        tile->SetSprites(shown->GetPicture(), true);
        tile->UpdateSpriteBasedOnState(true);
    }
}

// Goes through the starting list so that cleared tiles return as well. The lists keep their
// entries until SetLayerParameters empties them.
void LayerView::ResetTileViews(ObjectPooler& tileViewPooler)
{
    for (const auto& [id, tile] : _startingTileViews)
    {
        tileViewPooler.MoveBackToPool(tile->Owner());
        tile->ResetTile();
    }
}

}
