#pragma once

/// The game's three scenes, for `Scenes::Load`.
namespace Tumbletile::SceneNames
{

/// The first scene: the splash and terms screen, and the start of the services.
inline constexpr const char* Splash = "Splash";

/// Takes the splash scene's place.
inline constexpr const char* Home = "Home";

/// Is loaded beside the home scene.
inline constexpr const char* Gameplay = "Gameplay";

}
