/*
 * Assembles the level's interface and connects it to the game's events. The two bands are built
 * first because the tutorials are made from both, and the effects share a canvas of their own. The
 * caller gets the bands and the tutorials back, while the points popup is driven here through its
 * listener alone.
 */
#include "level_hud/level_hud.h"

#include "foundation/events/game_event_listener.h"
#include "kit/canvases.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/effects/krl_audio.h"
#include "level_hud/effects/vfx_manager.h"
#include "level_hud/popups/loading_notification_system.h"
#include "level_hud/popups/points_bubble_popup.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "metagame/events/meta_game_events.h"
#include "tile_match/gameplay/mahjong_events_manager.h"

namespace Tumbletile
{

LevelHud BuildLevelHud()
{
    const auto root = SceneObject::Create("LevelHud");
    const TopHudParts top = BuildTopHud(Kit::Canvas("TopHudCanvas", Kit::Layer::Hud));
    const auto bottom = BuildBottomHud(Kit::Canvas("BottomHudCanvas", Kit::Layer::Hud));
    const auto tutorials = BuildTutorials(top, bottom);

    // Without NoTaps the effects could catch presses meant for the buttons of the bands.
    const auto effects = Kit::Canvas("LevelEffectsCanvas", Kit::Layer::Hud, {}, 20).NoTaps();
    BuildVfxManager(effects);
    const auto points = BuildPointsBubblePopup(effects);
    BuildLoadingNotification(effects);
    root->Add<KrlAudio>();

    auto& events = MahjongEventsManager::Events();
    Listen(root, MetaGameEvents::Get().onLevelOpened, tutorials, &KrlTutorialSequences::OnLevelOpen);
    Listen(root, events.onPlayerScored, points, &PointsBubblePopup::OnPlayerScored);
    // One skip has three receivers, so a change to what skipping does may concern both bands as
    // well as the tutorials.
    Listen(root, events.onSkipTutorial, top.hud, &TopHud::OnSkipTutorial);
    Listen(root, events.onSkipTutorial, bottom, &BottomHud::OnSkipTutorial);
    Listen(root, events.onSkipTutorial, tutorials, &KrlTutorialSequences::OnSkipTutorial);
    return {.topHud = top.hud, .bottomHud = bottom, .tutorialSequences = tutorials};
}

}
