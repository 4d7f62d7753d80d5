#pragma once

namespace Tumbletile
{

/// Makes the scenes known to the engine under their `SceneNames`.
void RegisterScenes();

/// Each creates its scene's root objects, whose creation hooks run when it returns.
void BuildSplashScene();
void BuildHomeScene();
void BuildGameplayScene();
void BuildTesterScene();

}
