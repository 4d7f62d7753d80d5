#include "app/wiring/metagame_core.h"

#include "engine/ui/node.h"
#include "level_hud/pause/pause_panel.h"
#include "level_hud/tutorial/tutorial_mascot.h"
#include "metagame/config/game_configuration.h"
#include "scenes/home/home_screen_template.h"
#include "scenes/splash/splashscreen_manager.h"
#include "tile_match/level_data/krl_data_manager.h"

namespace Tumbletile
{

void ChooseTemplates()
{
    TemplateFactory& templates = GameConfiguration::Get().templates;
    templates.dataManagerTemplate = [](Ref<SceneObject> parent) {
        return SceneObject::Create("DataManager", parent)->Add<KrlDataManager>();
    };
    templates.splashscreenTemplate = BuildSplashscreen;
    templates.pausePanelTemplate = BuildPausePanel;
    GameConfiguration::Get().mascotArmatureTemplate = BuildTutorialMascot;
    templates.homePlayButtonTemplate = BuildHomePlayButton;
    templates.homeProgressIndicatorTemplate = BuildPlacedProgressIndicator;
}

}
