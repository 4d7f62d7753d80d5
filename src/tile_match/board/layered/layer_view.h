#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/board/layered/tile_view.h"
#include "tile_match/level_data/layered/level_boundaries.h"

namespace Tumbletile
{

class BaseLevelManager;
class ObjectPooler;

/// One layer of the layered board: it keeps the layer's tiles, and slides and fades them in and out.
class LayerView : public Component
{
public:
    using Tile = Ref<MahjongCommon::TileView>;
    /// By unique id.
    using Tiles = OrderedMap<int, Tile>;

    void SetLayerParameters(int id, Vector3 layerPosition, const LevelBoundaries& boundaries, LayerAnimate animateTo,
                            bool layerCleared);

    int Id() const { return _id; }
    bool IsCleared() const { return _isCleared; }
    void SetIsCleared(bool isCleared) { _isCleared = isCleared; }
    float StartPosX() const { return _startPos.x; }
    const LevelBoundaries& Boundaries() const { return _boundaries; }
    const Tiles& StartingTileViews() const { return _startingTileViews; }
    const Tiles& RemainingTileViews() const { return _remainingTileViews; }

    void AddTileToStartingList(const Tile& tile);
    void AddTileViewToRemainingList(const Tile& tile);
    void AddTileViewToLists(const Tile& tile);
    void TileClearedFromLayer(const ITileView& tileView);

    /// These throw for an id that is missing.
    Tile GetTileView(int uniqueId) const { return _startingTileViews.at(uniqueId); }
    Tile GetTileViewInRemainingTiles(int uniqueId) const { return _remainingTileViews.at(uniqueId); }
    Tile GetRandomTileView() const;

    void TeleportToOffScreenX();
    void MoveToStartPos();
    void SetAlphaOnTileRenderers(float alpha);

    /// Both are paused.
    Sequence AnimateInGameScreen(bool isShuffle);
    Sequence AnimateOffScreen(Ref<BaseLevelManager> levelManager, bool isShuffle);

    void SetTileViewsSpritesOnShuffle(const BaseLevelManager& levelManager);
    void ResetTileViews(ObjectPooler& tileViewPooler);

    void OnCreate() override;
    /// Hands a press to the tile under it, since the UI's pointer does not reach sprites.
    void OnUpdate() override;

private:
    void SetOffscreenPos();

    int _id = 0;
    bool _isCleared = false;
    Vector3 _startPos;
    Vector3 _startAnimationPosition;
    LayerAnimate _layerAnimateTo = LayerAnimate::Top;
    Tiles _startingTileViews;
    Tiles _remainingTileViews;
    float _animDuration = 0;
    LevelBoundaries _boundaries;
};

}
