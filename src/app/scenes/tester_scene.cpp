#include "app/scenes/game_scenes.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "tools/tester/tester_template.h"

namespace Tumbletile
{

void BuildTesterScene()
{
    SceneObject::Create("TesterCamera")->Add<Camera>();
    Tester::BuildTesterScreen();
}

}
