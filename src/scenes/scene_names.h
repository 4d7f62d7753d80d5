#pragma once

/// The game's scenes, for `Scenes::Load`.
namespace Tumbletile::SceneNames
{

/// The first scene: the splash and terms screen, and the start of the services.
inline constexpr const char* Splash = "Splash";

/// Takes the splash scene's place.
inline constexpr const char* Home = "Home";

/// Is loaded beside the home scene.
inline constexpr const char* Gameplay = "Gameplay";

/// The level tools' seed tester, which only the command line opens, in place of the splash scene.
inline constexpr const char* Tester = "tester";

}
