#pragma once

#include "engine/scene/template.h"
#include "tile_match/board/base_level_manager.h"
#include "tile_match/board/fetch_tiles_type.h"

#include <map>

namespace Tumbletile
{

class Collectable;
class CollectablesDatabase;
class HapticsConfiguration;
class KRLCollectableView;
class SpecialTilesConfiguration;
class TutorialStep;
struct LevelData;

/// The tile game's board manager. level_manager_moves.cpp sends tiles to the bar and clears them,
/// level_manager_targets.cpp keeps the targets, and level_manager_board.cpp the board's records and layers.
class LevelManager : public BaseLevelManager
{
public:
    struct Wiring
    {
        BaseLevelManager::Wiring board;
        Template<SceneObject> generalCollectiblesEffect;
        Template<SceneObject> lightingCollectiblesEffect;
        Template<SceneObject> clockCollectiblesEffect;
        Ref<CollectablesDatabase> collectables;
        Ref<HapticsConfiguration> hapticsConfig;
        Ref<TutorialStep> secondLevelTutorial = {};
        float lightningBoltDelayBetweenMatches = 0.8f;
    };

    explicit LevelManager(Wiring wiring) : BaseLevelManager(wiring.board), _wiring(std::move(wiring)) {}

    static Ref<LevelManager> Get() { return BaseLevelManager::Get().As<LevelManager>(); }

    // Targets.

    void CreateRemainingTargets(const LevelData& levelData);
    void OnRemoveTargetTile(int tileDataSharedId);
    void OnUndoTargetTile(int tileDataSharedId);
    /// The share of the targets that is still missing.
    int GetCurrentTargetItemsPercent() const;
    void SetTilesToBeRemoved(const TileViews& listOfTilesToRemove);
    /// The jokers' layers by unique id, and their views.
    std::pair<OrderedMap<int, int>, TileViews> GetReservedJokerTiles(int amountOfJokersInBottomBar) const;
    std::vector<int> ListWithIdsToCreate(const TileKinds& tiles, Level& level, int uniqueTilesCount,
                                         const OrderedMap<int, TileType>& predefinedSpecialTiles) override;
    /// The level whose deal announces its seeds: set only while `onSeedSet` is raised.
    const Level* LevelBeingDealt() const { return _levelBeingDealt; }

    /// These prepare a layered level.
    static void CalculateLevelTargets(Level& level, float targetMultiplier);
    static Ref<SpecialTilesConfiguration> GetSpecialTilesConfiguration();
    static bool ShouldAddSpecialTile(int globalLevelIndex, TileType tileType);
    static int GetFirstLevelOfSpecialTile(TileType tileType);
    /// One of the layers that have tiles.
    static std::shared_ptr<LayerData> GetRandomLayerData(const LayerDataMap& layerDatas);

    // The board's records and layers.

    void SetTileData(const TileDataList& tileDatas);
    std::shared_ptr<TileData> GetTileDataFromTileView(const ITileView& tileView) const override;
    std::shared_ptr<TileData> GetTileDataFromTileView(const ITileView& tileView,
                                                      const LayerDataMap& currentLayerData) const override;
    LayerDataList GetAvailableLayers() const override;
    Task<> UpdateTileViewsSpriteState(bool checkForCollectables);
    void CreateBlockingTilesMap(const Level& level);
    /// Builds every layer of a layered level with the kinds of `deal`, by unique tile id, and brings them in.
    Task<> DealLayeredLevel(const Level& level, const std::vector<int>& deal);
    /// What a layered level's board must be shrunk by to fit the width of the screen.
    float ScaleToFit(const Level& level) const;

    void CheckBlockingTilesOnTileSelected(int tileUniqueId);
    void CheckBlockingTilesOnUndo(int tileUniqueId, int layerId);
    std::vector<Ref<MahjongCommon::TileView>> GetAllRemainingTilesView(bool includeTopLayer) const;
    std::vector<Ref<MahjongCommon::TileView>> GetAllStartingTilesView() const;
    void ResetLayersAndTiles() override;

    /// Builds a layer of the layered board again from its record, off the screen.
    void CreateLayerFromData(const Ref<SceneObject>& parentGo, const LayerData& layerData,
                             const LevelBoundaries& levelBoundaries);
    /// `previousLayer` is empty for the bottom one.
    static Vector3 GetLayerPos(int layerId, const Layer& layer, const Ref<LayerView>& previousLayer);

    /// These two do nothing on the pile.
    void DebugRemoveOffsetsFromLayers() const;
    void DebugEnableOffsetsToLayers() const;

    // Moves and removals.

    void MoveTileToBottom(TileMove move) override;
    /// Strikes that many triples off the board, then switches input on and calls back. When the level ends meanwhile
    /// it does neither.
    void LightningBoltEffect(int matches, bool superLightningBolt, Action onEffectFinished = {});
    Sequence AnimateOffScreen(bool isShuffle, bool isResettingLevel) override;
    void CollectCollectable(ITileView& tileView) override;
    /// The tiles of the board that a power-up would take for that purpose.
    TileViews GetAvailableTileViewMatch(bool setInBottomBar, FetchTilesType fetchTilesType);

    /// Random picks on the layered board.
    Ref<MahjongCommon::TileView> GetRandomTopTile() const;
    std::vector<Ref<MahjongCommon::TileView>> GetRandomNonCollectablesTiles(int amount) const;

    /// The collectables on the layered board, by their tile's unique id.
    OrderedMap<int, Ref<KRLCollectableView>> ExistingCollectables;
    Ref<KRLCollectableView> TutorialCollectableView;
    Ref<TutorialStep> CollectableTutorialStep;

protected:
    Ref<Camera> SetGameCamera() const override;
    void RemoveTiles(const TileViews& tileViewsToRemove, TileSelectionInfo selectionInfo, Action action,
                     bool delay) override;
    Sequence AnimateRemoval(const TileViews& tiles) override;

private:
    /// How one kind of collectable leaves the bar.
    struct CollectableExit;

    void StrikeWithLightning(const TileMove& move, Action onClimax);
    void CompleteMove(const TileMove& move);
    void AnnounceScore(const ITileView& tile) const;
    Sequence AnimateAnchor(const Ref<ITileView>& anchor);
    Sequence AnimateIntoAnchor(const Ref<ITileView>& tile, Vector3 anchorPosition);
    CollectableExit ExitOf(const Ref<Collectable>& collectable) const;
    void RemoveCollectableTiles(const TileMove& move);
    void InstantiateEffect(const Template<SceneObject>& effect, Vector3 position);
    Task<> LightningBoltEffectRoutine(int matches, bool superLightningBolt, Action onEffectFinished);

    Ref<MahjongCommon::TileView> CreateTileViewFromData(const Ref<SceneObject>& parent, const TileData& tileData);
    /// Frees or blocks a tile that is still on the board.
    void RefreshBlocking(int tileUniqueId, bool checkForCollectables) const;

    Wiring _wiring;
    const Level* _levelBeingDealt = nullptr;
    /// The parent of a layered level's layers.
    Ref<SceneObject> _layeredBoard;
    /// By unique id: the tiles that lie on a tile, at the start and now.
    std::map<int, std::vector<int>> _startingTilesBlockingMap;
    std::map<int, std::vector<int>> _remainingTilesBlockingMap;
};

}
