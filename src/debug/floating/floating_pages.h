#pragma once

namespace Tumbletile
{

/// The game-clock overlay, and on a test device the floating pages of the meta-game. They outlive the home scene.
void BuildMetaGameDebugTools();

/// On a test device, the seed panel over the tile game.
void BuildTileGameDebugTools();

}
