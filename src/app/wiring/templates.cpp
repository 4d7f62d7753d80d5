#include "app/wiring/metagame_core.h"

#include "engine/host/application.h"
#include "engine/ui/node.h"
#include "level_hud/pause/pause_panel.h"
#include "level_hud/tutorial/tutorial_mascot.h"
#include "metagame/config/game_configuration.h"
#include "scenes/home/home_screen_template.h"
#include "scenes/lives/level_failed_lives_panel.h"
#include "scenes/results/goal_reached_behaviours.h"
#include "scenes/results/results_panel.h"
#include "scenes/results/results_panel_with_challenges.h"
#include "scenes/revive/a_revive_panel.h"
#include "scenes/revive/revive_templates.h"
#include "scenes/splash/splashscreen_manager.h"
#include "scenes/store/compact_store_popup_panel.h"
#include "scenes/store/full_screen_store_panel.h"
#include "store/purchase/purchase_done_controller.h"
#include "tile_match/level_data/krl_data_manager.h"

namespace Tumbletile
{

namespace
{

void ChooseGoalReachedBehaviour(bool onlyForFirstTries)
{
    const std::string& path = GameConfiguration::Get().goalReachedBehaviour.Path();
    if (onlyForFirstTries)
        Assets::Create<GoalReachedOneAttemptZeroRevivesBehaviour>(path);
    else
        Assets::Create<GoalReachedOnEveryRunButNotFirstTryBehaviour>(path);
}

}

void ChooseTemplates()
{
    const bool isIap = Application::Config() == GameConfig::Iap;
    TemplateFactory& templates = GameConfiguration::Get().templates;
    templates.dataManagerTemplate = [](Ref<SceneObject> parent) {
        return SceneObject::Create("DataManager", parent)->Add<KrlDataManager>();
    };
    templates.splashscreenTemplate = BuildSplashscreen;
    templates.pausePanelTemplate = BuildPausePanel;
    GameConfiguration::Get().mascotArmatureTemplate = BuildTutorialMascot;
    if (GameConfiguration::Get().resultsPanelTemplate == ResultsPanelTemplate::ResultsPanel)
        templates.resultsPanelTemplate = BuildLegacyResultsPanel;
    else
        templates.resultsPanelTemplate = BuildResultsPanel;
    templates.revivePanelTemplate = isIap ? BuildRevivePanel : BuildRevivePanelRewarded;
    templates.levelFailedLivesPanelTemplate = BuildLevelFailedLivesPanel;
    ChooseGoalReachedBehaviour(isIap);
    templates.fullScreenStorePanelTemplate = BuildFullScreenStorePanel;
    templates.compactStorePanelTemplate = BuildCompactStorePanel;
    templates.purchaseDoneTemplate = BuildPurchaseDone;
    templates.homePlayButtonTemplate = BuildHomePlayButton;
    templates.homeProgressIndicatorTemplate = BuildPlacedProgressIndicator;
}

}
