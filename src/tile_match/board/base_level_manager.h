#pragma once

#include "engine/tween/tween.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "runtime/ordered_map.h"
#include "tile_match/board/bottom_bar_tile_view.h"
#include "tile_match/board/layer_data.h"

namespace Tumbletile
{

class AnimationTimings;
class Camera;
class LayerView;
class ObjectPooler;
class TileScriptable;
class TilesScriptablesDatabase;
struct Layer;
struct Level;
struct LevelBoundaries;
struct TargetTile;

namespace MahjongCommon
{
class TileView;
}

/// A selection once it has been decided, as it is handed over to be animated.
struct TileMove
{
    Ref<ITileView> tileView;
    TileSelectionInfo tileSelectionInfo;
    /// The listed tiles leave when this one has arrived.
    bool canRemove = false;
    TileViews tileViewsToRemove = {};
    int amountOfJokers = 0;
    bool isCollectable = false;
    /// Set when the move ends the level. It runs after the move's animations.
    std::function<void()> onGameEnded = {};
};

/// What the manager of any board has: the kinds, the targets, the layers, and the way power-ups send tiles to the bar.
class BaseLevelManager : public SingletonBehaviourWithGet<BaseLevelManager>
{
public:
    using Action = std::function<void()>;
    using TileKinds = std::vector<Ref<TileScriptable>>;
    /// Amounts by kind.
    using Targets = OrderedMap<int, int>;
    using LayerViews = OrderedMap<int, Ref<LayerView>>;

    struct Wiring
    {
        Ref<TilesScriptablesDatabase> tilesDatabase;
        Ref<SceneObject> board;
        Ref<ObjectPooler> layerViewPooler;
        Ref<ObjectPooler> tileViewPooler;
        /// How much a tile swells as it starts for the bar.
        Vector3 scaleUpVector = {0.4f, 0.4f, 0.4f};
    };

    explicit BaseLevelManager(Wiring wiring);

    void OnCreate() override;

    /// The kind of every tile of a layered level, by unique id.
    virtual std::vector<int> ListWithIdsToCreate(const TileKinds& tiles, Level& level, int uniqueTilesCount,
                                                 const OrderedMap<int, TileType>& predefinedSpecialTiles) = 0;
    virtual LayerDataList GetAvailableLayers() const = 0;
    virtual std::shared_ptr<TileData> GetTileDataFromTileView(const ITileView& tileView) const = 0;
    virtual std::shared_ptr<TileData> GetTileDataFromTileView(const ITileView& tileView,
                                                              const LayerDataMap& currentLayerData) const = 0;
    /// Also drops the animations of the level that was being played.
    virtual void ResetLayersAndTiles();
    virtual void CollectCollectable([[maybe_unused]] ITileView& tileView) {}
    /// The sequence is paused.
    virtual Sequence AnimateOffScreen(bool isShuffle, bool isResettingLevel) = 0;
    virtual void MoveTileToBottom(TileMove move) = 0;

    /// Both throw for an id that is missing.
    Ref<TileScriptable> GetScriptableTileFromId(int id) const;
    static Ref<TileScriptable> GetScriptableTileFromList(const TileKinds& tiles, int id);

    Ref<LayerView> GetLayerView(int layerId) const { return _layerViewsInLevel.at(layerId); }
    const LayerViews& GetLayerViews() const { return _layerViewsInLevel; }
    const Targets& GetTargetTiles() const { return _targetTilesWithAmount; }
    const Targets& GetRemainingTargetTiles() const { return _remainingTargetTilesWithAmount; }
    /// Some tile of that kind has yet to be collected.
    bool IsTarget(int sharedId) const { return _remainingTargetTilesWithAmount.contains(sharedId); }

    void SetTileInBottomBar(TileData& tileData) const { tileData.SetTileInBottomBar(); }
    void ClearTileViewFromLayer(const ITileView& tileView) const;
    /// The pile's tile for a record; empty when it has none.
    Ref<ITileView> GetTileViewInBoard(const TileData& tileData) const;

    /// Input is off until its tiles have been cleared. The bar needs room for three.
    void MagnetPowerUp(const BottomBarSlots& bottomBarTiles);

    /// Builds one layer of the layered board, off the screen. Its tiles are numbered from `uniqueTileId` on.
    std::shared_ptr<LayerData> CreateLayer(const Ref<SceneObject>& parentGo, const Layer& layer, int layerId,
                                           int uniqueTileId, const TileKinds& tilesToUse,
                                           const std::vector<int>& listWithTileIds,
                                           const LevelBoundaries& levelBoundaries,
                                           const std::vector<TargetTile>& targetTiles);

protected:
    virtual Ref<Camera> SetGameCamera() const = 0;
    virtual void RemoveTiles(const TileViews& tileViewsToRemove, TileSelectionInfo selectionInfo, Action action,
                             bool delay);
    /// How the tiles of a removal vanish. Each is deactivated at the end.
    virtual Sequence AnimateRemoval(const TileViews& tiles);

    void AutoSelectTiles(const TileDataList& tileList, TileSelectionInfo tileSelectionInfo, bool checkBottomBar);
    Ref<LayerView> CreateLayerViewSceneObject(const Ref<SceneObject>& parentGo, const LayerData& layerData,
                                              const LevelBoundaries& boundaries, bool fromData);

    /// Closes the gaps that the tiles leave in the bar, and tells the game that they are gone.
    static void TakeOutOfBar(const TileViews& tiles);
    /// A power-up keeps input off until its removal is over.
    static void EnableInputAfter(TileSelectionInfo selectionInfo);
    /// The action does nothing once the board has been reset.
    Action WhileThisBoardLasts(Action action) const;
    int BoardNumber() const { return _boardNumber; }

    Ref<TilesScriptablesDatabase> _tilesDatabase;
    Ref<Camera> _gameCamera;
    Ref<SceneObject> _board;
    Ref<ObjectPooler> _layerViewPooler;
    Ref<ObjectPooler> _tileViewPooler;
    Ref<AnimationTimings> _timings;
    LayerViews _layerViewsInLevel;
    Targets _targetTilesWithAmount;
    Targets _remainingTargetTilesWithAmount;
    Vector3 _scaleUpVector;

private:
    Ref<MahjongCommon::TileView> CreateTileView(const Ref<SceneObject>& parent, const TileData& tileData,
                                                const Ref<TileScriptable>& tileScriptable, int tileIterator);
    static void RemoveAtOnce(const TileViews& tiles);

    int _boardNumber = 0;
};

}
