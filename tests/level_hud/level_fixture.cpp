/*
 * Builds the world that the level tests run in and brings it to a playable level. The constructor
 * prepares templates, localization, the UI toolkit and the service managers; OpenLevel then
 * creates the hub, the scene and the panels, starts the hub and waits for the level.
 */
#include "level_hud/level_fixture.h"

#include "app/scenes/game_scenes.h"
#include "app/wiring/metagame_core.h"
#include "app/wiring/ui_toolkit.h"
#include "drive/puzzle_player.h"
#include "engine/storage/prefs.h"
#include "kit/canvases.h"
#include "level_hud/pause/looking_for_rewarded_panel.h"
#include "level_hud/pause/pause_panel.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "platform/localization/localization_settings.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include <algorithm>

namespace Tumbletile
{

void LevelScreens::ShowPausePanel(std::shared_ptr<LevelRuntimeData> level, Action resume, Action quit)
{
    pause->Show(level, resume, quit);
}

void LevelScreens::ShowWaitForRewardedPopup(Action show, Action resume)
{
    videoSearch->ShowLookingForRewardedVideoPopup(show, resume);
}

LevelHudTest::LevelHudTest()
{
    ChooseTemplates();
    LocalizationSettings::Install();
    CreateUiToolkit();
    const auto services = SceneObject::Create("Services");
    services->Add<DuriRadiDurozavEventsManager>();
    services->Add<CollectablesManager>();
}

void LevelHudTest::OpenLevel(int levelNumber)
{
    // Stored before the hub is created, so that the hub starts from this level.
    Prefs::SetInt(UserData::Data::GameDataCacheKey, levelNumber);
    AppTime::Get()->Initialize();
    hub = Instantiate(GameConfiguration::Get().templates.dataManagerTemplate, nullptr);

    Instantiate(BuildGameplayScene);
    const auto popups = Kit::Canvas("Popups", Kit::Layer::Popups);
    // Both panels must be set before the hub receives the screens, which pass its calls straight
    // on to them.
    screens.pause = Instantiate(BuildPausePanel, popups);
    screens.videoSearch = Instantiate(BuildLookingForRewardedPanel, popups);
    RunFrames(2);

    const Task<> initialized = hub->Initialize(screens);
    RunUntil([&] { return initialized.IsDone(); });
    // Initializing may have opened the level already; it must not be opened twice.
    if (!hub->LevelIsActive())
        hub->OpenLevel(false);
    // This screen is only recorded, so there is no button to tap and it is accepted in code.
    if (screens.screen == "boosters")
        screens.Accept();
    // A lesson may hold the clock back, so its message also counts as a start.
    RunUntil([&] { return hub->TimerIsRunning() || Shows("TutorialMessage"); }, "the level to start");
    RunSeconds(0.5);
}

void LevelHudTest::TapATile()
{
    ASSERT_TRUE(PuzzlePlayer::MakeMove(*this, PuzzlePlayer::Aim::FillTheBar));
}

void LevelHudTest::TapHand()
{
    Tap("TutorialHand");
    RunSeconds(0.6);
}

int LevelHudTest::TilesInBar()
{
    // A hidden tile is left out even if it is still marked as in the bar.
    const auto isInBar = [](const auto& tile) { return tile->Owner()->ActiveInHierarchy() && tile->IsInBottomBar(); };
    return static_cast<int>(std::ranges::count_if(TripleMatchGameManager::Instance()->Tiles(), isInBar));
}

}
