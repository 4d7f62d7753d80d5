#include "app/scenes/game_scenes.h"

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

void BuildHomeScene()
{
    SceneObject::Create("HomeScene");
}

}
