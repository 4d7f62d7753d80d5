#include "app/scenes/game_scenes.h"

#include "engine/scene/scene_object.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "tools/tester/tester_template.h"

namespace Tumbletile
{

void BuildTesterScene()
{
    // The game's board, on which replays play, listens to the meta-game's events.
    SceneObject::Create("MetaGameEvents")->Add<DuriRadiDurozavEventsManager>();
    Tester::BuildTesterScreen();
}

}
