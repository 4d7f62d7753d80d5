#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/math/rect.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "metagame/collectables/collectable_data.h"
#include "tile_match/board/bottom_bar_tile_view.h"
#include "tile_match/board/tile_data.h"
#include "tile_match/level_data/distribution_2d.h"
#include "tile_match/pile_2d/input/platform_input_tile_system.h"
#include "tile_match/pile_2d/pile_rules.h"
#include "tile_match/pile_2d/tile_view.h"

namespace Tumbletile
{

class Camera;
class KrlTutorialSequences;
class SafeArea;
class TilesScriptablesDatabase;
class TripleMatchRaycastLogic;
class TutorialStep;
class UndoManager;
struct LevelData;

namespace Ui
{
class Button;
class RectTransform;
}

enum class FindTilesQueryType
{
    Above = 0,
    Bellow = 1,
    All = 2,
};

/// Owns the pile of the running level: builds it (triple_match_game_manager_building.cpp), turns taps on it into
/// selections, shuffles it and takes tiles back on a revive. A smaller z lies on top.
class TripleMatchGameManager : public Singletons::SingletonBehaviour<TripleMatchGameManager>
{
public:
    using Tile = Ref<TripleMatch2D::TileView>;
    using Action = std::function<void()>;

    static constexpr float SpriteScale = 0.4f;

    struct Wiring
    {
        Template<TripleMatch2D::TileView> tileViewTemplate;
        Ref<Camera> mainCamera;
        /// On an overlay canvas. It is fitted between the two HUDs.
        Ref<Ui::RectTransform> gameplayArea;
        /// Optional: a click shuffles the pile for free. Only test devices have one.
        Ref<Ui::Button> shuffleAllButton;
        Ref<SafeArea> gameplaySafeArea;
        Ref<SceneObject> tilesRoot;
        Ref<SceneObject> tilesPoolParent;
        Ref<TilesScriptablesDatabase> tilesDatabase;
        Ref<TripleMatchRaycastLogic> raycastLogic;
        Ref<KrlTutorialSequences> tutorialSequences;
        Ref<TutorialStep> level2TutorialStep;
        Curve shuffleCurve;
        PlayAreaPadding playAreaPadding = {};
        float fakePhysicsDistanceMin = 0.2f;
        float fakePhysicsDistanceMax = 0.2f;
    };

    /// A collectable in the pile that the player has not been taught yet.
    struct CollectableTutorial
    {
        Ref<TutorialStep> step;
        std::shared_ptr<const CollectableData> collectable;
        /// The first tile that carries it.
        Tile tile = {};
    };

    explicit TripleMatchGameManager(Wiring wiring);

    /// Builds the pile in the next frame, and sets it moving.
    Task<> StartLevel(std::shared_ptr<const LevelData> levelData, std::vector<CollectableData> startingCollectables);
    /// Clears the pile, and lets the layout follow the footer banner again.
    void FinishLevel();
    /// Spreads the pile over the room that the screen has for it now, so that no tile is left out of reach.
    void FitPileToScreen();

    void ShuffleAll();
    /// Sends the bar's tiles back on top of the pile, with input off meanwhile.
    void Revive(const BottomBarSlots& bottomBarSlots, UndoManager& undoManager, Action onReviveVisualyCompleted);

    /// All tiles of the level, also those that have left the board.
    const TripleMatch2D::Pile& Tiles() const { return _tiles; }
    /// Empty when there is none.
    Tile GetTileView(int uniqueId) const;
    const Ref<SceneObject>& TilesRootTransform() const { return _wiring.tilesRoot; }
    /// Where the tiles' centres may lie.
    Rect PlayArea() const { return _playArea; }
    APlatformInputTileSystem& InputTileSystem() { return _inputTileSystem; }
    const std::vector<CollectableTutorial>& CollectableTutorials() const { return _collectableTutorials; }

    /// The tiles on the board that overlap this one.
    TripleMatch2D::Pile FindOverlapTiles(const TripleMatch2D::TileView& tileView, FindTilesQueryType queryType) const;

    /// The normal distribution, or the easy one when this attempt is eased.
    static Distribution2D GetDistributionToUse(const LevelData& data);
    static int SetTotalStartingTileItemsCount(const Distribution2D& distribution);
    static const std::vector<std::shared_ptr<const LevelData>>& AllLevels();

    float MostTopZ() const { return _mostTopZ; }
    void SetTopMostZOnUndo(float z) { _mostTopZ = z; }
    /// Packs the depths together again when revives have stacked the pile up past the camera.
    void CheckRecalculateTopMostZAndTilePositions();

    int DebugGetDefaultLevelTotalTiles(int levelIndexInProgression) const;
    const std::optional<Distribution2D>& DebugGetDistribution2D() const { return _distributionToUse; }
    std::shared_ptr<const LevelData> DebugGetCurrentLevel() const;
    int DebugGetAssist() const { return _distributionToUse ? _distributionToUse->assist : -1; }

    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    struct NudgeStyle;

    TileDataList CreateTiles(const LevelData& data, std::vector<CollectableData> collectables);
    Distribution2D ScaledDistribution(const LevelData& data) const;
    Tile AddTile(int sharedId, bool isTarget, PileRules::Placement placement, Sprite sprite,
                 std::vector<Vector2> outline);
    void AddTileOfKind(int kind, bool isTarget, PileRules::Placement placement);
    void DistributeTilesForLevel1(const std::vector<TargetInfo>& targets);
    void RandomlyPositionAndRotateTilesInPlayArea(const std::vector<TargetInfo>& targets);
    void GenerateCollectableTiles(std::vector<CollectableData> collectables);
    static void ValidateCollectables(std::vector<CollectableData>& collectables);
    void WillDoTutorialForCollectable(const std::shared_ptr<const CollectableData>& collectable, const Tile& tile);
    void StackTiles(bool shuffled);
    std::vector<float> CalculateTilesZPosition(const TripleMatch2D::Pile& tileViews) const;
    void SpecificLevelsSetup(bool isLevelTwo);
    void SpawnTilesAnimation();
    void ClearTiles();

    void EndTouch(Tile tileView);
    void Nudge(TripleMatch2D::TileView& tile, Vector3 towards, const NudgeStyle& style) const;
    Vector3 ConstrainPositionToPlayArea(Vector3 position) const;

    void FitGameplayAreaBetweenHuds();
    Rect CalculateRectTransformRectInWorldSpace(const Ui::RectTransform& rect) const;
    void UnsubscribeGameplayUILayoutCode();
    void ReSubscribeGameplayUILayoutCode();

    Wiring _wiring;
    MobileInputTileSystem _inputTileSystem;
    std::optional<YetAnotherObjectPooler<TripleMatch2D::TileView>> _tilesPool;
    TripleMatch2D::Pile _tiles;
    Rect _playArea;
    float _mostTopZ = 0;
    std::optional<Distribution2D> _distributionToUse;
    std::shared_ptr<const LevelData> _currentLevel;
    std::vector<CollectableTutorial> _collectableTutorials;
    AdVisibilityBan _noReadjustGameplayAdBan{"Ban to not readjust UI during gameplay. Only for this level."};
    bool _didUnsubscribeFooterRelayout = false;
};

}
