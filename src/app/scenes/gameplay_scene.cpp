/*
 * Builds the gameplay scene from code and wires its parts together. The camera, the HUD and the
 * board come first, because the later builders take them as arguments. The pile, the level manager
 * and the bottom bar share the board, and GameplayManager is added near the end with references to
 * nearly everything before it. Its event handlers are bound only once it exists.
 */
#include "app/scenes/game_scenes.h"
#include "debug/floating/floating_pages.h"
#include "debug/test_device/test_device.h"
#include "engine/assets/asset_link.h"
#include "engine/assets/json_asset.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/events/game_event_listener.h"
#include "foundation/utilities/object_pooler.h"
#include "kit/kit.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/level_hud.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "metagame/collectables/collectables_manager.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/bottom_bar_template.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/screen/canvas_match_width_height.h"
#include "tile_match/board/screen/safe_area_adjuster.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/gameplay/clear_effects.h"
#include "tile_match/gameplay/freeze_power_up_animation.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/gameplay/score_manager.h"
#include "tile_match/gameplay/skill/difficulty_multiplier.h"
#include "tile_match/gameplay/skill/gameplay_multipliers_configs.h"
#include "tile_match/gameplay/skill/krl_configs_updater.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/gameplay/undo_manager.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/settings_configuration.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/gameplay_background_controller.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "tile_match/pile_2d/match_duck_animation.h"
#include "tile_match/pile_2d/safeguard_configuration.h"
#include "tile_match/pile_2d/tile_template.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/haptics/haptics_configuration.h"
#include "ui_toolkit/helpers/camera_references_holder.h"
#include "ui_toolkit/safe_area/safe_area.h"

namespace Tumbletile
{

namespace
{

Ref<HapticsConfiguration> Pulse(std::string_view name)
{
    // The name is the last part of the asset's path: "triple" loads "tile_match/haptics/triple".
    return AssetLink<HapticsConfiguration>("tile_match/haptics/" + std::string(name)).Get();
}

Ref<Camera> BuildCamera()
{
    const auto camera = SceneObject::Create("MainCamera")->Add<Camera>();
    camera->Owner()->SetPosition({0, 0, -10});
    // An orthographic view does not shrink with distance, so this size, not the camera's position,
    // decides how much of the board is seen.
    camera->SetOrthographicSize(Constants::DEFAULT_ORTHOGRAPHIC_SIZE_2D);
    // One camera fills both roles, so the board and the bottom bar are seen through the same view.
    camera->Owner()->Add<CameraReferencesHolder>({.mainCamera = camera, .bottomBarCamera = camera});
    return camera;
}

void BuildBackground(const Ref<Camera>& camera)
{
    const auto picture = SceneObject::Create("GameplayBackground")->Add<SpriteRenderer>();
    picture->SetSortingLayer(SortingLayer::Background);
    picture->Owner()->Add<GameplayBackgroundController>({.backgroundSpriteRenderer = picture, .camera = camera});
}

/// Input is off while this covers the level and the pages. Dialogs lie above it, so that none can be locked out.
void BuildInputBlocker()
{
    const auto canvas = Kit::Canvas("InputBlocker", Kit::Layer::Popups, {}, -10);
    const Ref<SceneObject> blocker = Kit::Blocker(canvas).Named("InputOff").Hidden();
    // The listeners belong to the canvas, not to the blocker that they switch on and off. Each
    // event sets a state and counts nothing, so a single enable undoes several disables.
    Listen(canvas.Object(), BaseEventsManager::DisableInputEvent(), [blocker] { blocker->SetActive(true); });
    Listen(canvas.Object(), BaseEventsManager::EnableInputEvent(), [blocker] { blocker->SetActive(false); });
}

// Adds the level manager to the board. The HUD must be built already, since its tutorial sequences
// supply the second level's step.
Ref<LevelManager> BuildLevelManager(const Ref<SceneObject>& board, const LevelHud& hud)
{
    // No played level is layered, so these two pools start empty.
    const auto pool = [&](std::string name, Template<SceneObject> item) {
        // shouldExpand lets a pool that starts empty create its first item when one is asked for.
        return SceneObject::Create(std::move(name), board)
            ->Add<ObjectPooler>({.itemToPool = {.objectToPool = std::move(item), .shouldExpand = true}});
    };
    // The pools hold scene objects, so this template and the next return the owner and not the
    // view they add.
    const auto layer = [](Ref<SceneObject> parent) {
        return SceneObject::Create("Layer", parent)->Add<LayerView>()->Owner();
    };
    const auto tile = [](Ref<SceneObject> parent) { return MahjongCommon::BuildTileView(parent)->Owner(); };

    // The clear effects are passed as functions, so none of them is built here.
    return board->Add<LevelManager>({
        .board =
            {
                .tilesDatabase = TilesScriptablesDatabase::Get(),
                .board = board,
                .layerViewPooler = pool("LayerPool", layer),
                .tileViewPooler = pool("LayeredTilePool", tile),
                .scaleUpVector = {0.15f, 0.15f, 0.15f},
            },
        .generalCollectiblesEffect = ClearEffects::BuildGeneral,
        .lightingCollectiblesEffect = ClearEffects::BuildLightning,
        .clockCollectiblesEffect = ClearEffects::BuildClock,
        .collectables = CollectablesManager::CollectablesDatabase(),
        .hapticsConfig = Pulse("triple"),
        .secondLevelTutorial = hud.tutorialSequences->Level2TutorialStep(),
    });
}

/// A test device's free shuffle. A player's shuffle is the power-up, which is paid for.
Ref<Ui::Button> BuildShuffleAllButton(const Ui::Node& layout)
{
    // On other devices the result is an empty reference, and BuildPile passes it on as
    // shuffleAllButton.
    if (!TestDevice::Instance().IsEnabled())
        return {};
    // The pile's own area follows the HUDs, which keep clear of a notch already.
    const Ui::Node frame = layout.Child("DebugControls").With<SafeAreaAdjuster>();
    // Under the level's number, clear of the pile and the goals.
    const Ui::Node button = Kit::Plain::Button(frame, "ShuffleAllButton", "Shuffle all")
                                .At(Ui::Anchor::TopLeft, {16, -150})
                                .Pivot(Ui::Anchor::TopLeft)
                                .Size(220, 72);
    // Anchor and pivot are both the top left corner, so the button spans 16 to 236 across and 150
    // to 222 down from the frame's corner.
    return button.Get<Ui::Button>();
}

// Puts the pile under the board, with separate parents for tiles in play and tiles in the pool.
// The HUD has to exist first, because its safe area and tutorial sequences are handed to the game
// manager.
void BuildPile(const Ref<SceneObject>& board, const Ref<Camera>& camera, const LevelHud& hud)
{
    const auto pile = SceneObject::Create("Pile", board);
    const auto pool = SceneObject::Create("TilePool", pile);
    // Only the pool's parent is switched off; the "Tiles" parent created below stays active.
    pool->SetActive(false);
    // The ray layout is data from a JSON asset, loaded before the raycast component that takes it.
    const auto rings = Assets::Load<TripleMatchRaycastLogic::Wiring>("config/tile_match/ray_rings.json");
    const Ui::Node layout = Kit::Canvas("GameplayLayout", Kit::Layer::Hud).With<CanvasMatchWidthHeight>();

    // Arguments are evaluated before the call, so the raycast component is already on the pile
    // when the manager is added. The shuffle curve overshoots on purpose of its values: it rises
    // from 0 to 1.03 at time 0.7, then settles at 1.
    pile->Add<TripleMatchGameManager>({
        .tileViewTemplate = TripleMatch2D::BuildTileView,
        .mainCamera = camera,
        .gameplayArea = layout.Child("GameplayArea"),
        .shuffleAllButton = BuildShuffleAllButton(layout),
        .gameplaySafeArea = hud.bottomHud->Owner()->GetInParent<SafeArea>(),
        .tilesRoot = SceneObject::Create("Tiles", pile),
        .tilesPoolParent = pool,
        .tilesDatabase = TilesScriptablesDatabase::Get(),
        .raycastLogic = pile->Add<TripleMatchRaycastLogic>(rings),
        .tutorialSequences = hud.tutorialSequences,
        .level2TutorialStep = hud.tutorialSequences->Level2TutorialStep(),
        .shuffleCurve = {{.time = 0, .value = 0, .outSlope = 2.5f}, {0.7f, 1.03f}, {1, 1}},
    });
}

// Connects the scene's events to an existing GameplayManager, with that manager's own object as
// the host of the first four listeners.
void BindEvents(const Ref<GameplayManager>& gameplay)
{
    const auto host = gameplay->Owner();
    auto& events = MahjongEventsManager::Events();
    Listen(host, events.onRemoveTilesEvent, gameplay, &GameplayManager::RemoveTilesFromWillRemoveTilesHashSet);
    Listen(host, events.onRevertRemoveTilesWithUniqueIdsEvent, gameplay,
           &GameplayManager::RemoveTileIdsFromWillRemoveTilesHashSet);
    Listen(host, events.onRemoveFromUndoSystem, gameplay, &GameplayManager::RemoveFromUndoSystem);
    Listen(host, events.onBottomHudPositionSet, gameplay, &GameplayManager::OnBottomHudPositionSet);
    // A resized screen and a changed footer height both alter the room left for the level, so they
    // lead to the same adjustment.
    Screen::OnResized().Add(gameplay, &GameplayManager::AdjustGameplayWhenFooterHeightChanges);
    BannerHeightProvider::OnFooterHeightChanged().Add(gameplay,
                                                      &GameplayManager::AdjustGameplayWhenFooterHeightChanges);
}

}

void BuildGameplayScene()
{
    const auto camera = BuildCamera();
    const auto managers = SceneObject::Create("GameplayScene");
    managers->Add<MahjongEventsManager>();
    managers->Add<TileViewSelector>();
    // These configurations come from the same Get() calls that GameplayManager uses below, apart
    // from the multipliers, which only this updater receives.
    managers->Add<KRLConfigsUpdater>({
        .gameplayMultipliers = GameplayMultipliersConfigs::Get(),
        .skillCategorizationMaster = SkillCategorization::Get(),
        .safeguardConfiguration = SafeguardConfiguration::Get(),
        .difficultyMultiplier = DifficultyMultiplier::Get(),
    });

    BuildBackground(camera);
    // Must precede BuildPile, BuildLevelManager and the GameplayManager, which all take parts of
    // it.
    const LevelHud hud = BuildLevelHud();
    const auto board = SceneObject::Create("Board");
    BuildPile(board, camera, hud);
    BuildMatchDuck();
    BuildInputBlocker();

    // The braces evaluate their entries from top to bottom, so the freeze overlay, the level
    // manager, the bottom bar, and the undo and score managers are created in that order, all
    // before GameplayManager itself. BindEvents then receives the finished reference. Moving an
    // entry that builds something changes the order of creation.
    BindEvents(managers->Add<GameplayManager>({
        .tileTapHaptics = Pulse("tile_tap"),
        .targetTileTapHaptics = Pulse("target_tap"),
        .gameViewCamera = camera,
        .bottomHud = hud.bottomHud,
        .topHud = hud.topHud,
        .freezePowerUpAnimation = BuildFreezeOverlay(),
        .levelManager = BuildLevelManager(board, hud),
        .bottomBarManager = BuildBottomBar(board, camera),
        .undoManager = managers->Add<UndoManager>(),
        .scoreManager = managers->Add<ScoreManager>(),
        .skillCategorization = SkillCategorization::Get(),
        .safeguardConfiguration = SafeguardConfiguration::Get(),
        .difficultyMultiplier = DifficultyMultiplier::Get(),
        .settingsConfiguration = SettingsConfiguration::Get(),
    }));
    // Comes last, when the board, the HUD and the managers are all in place.
    BuildTileGameDebugTools();
}

}
