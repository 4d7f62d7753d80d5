#pragma once

#include "metagame/palette/color_palette_asset.h"
#include "runtime/event.h"

namespace Tumbletile::ColorPaletteController
{

// Holds the active palette: the game configuration's, until a level's theme brings its own.

/// Start-up hook.
void Initialize();
void OverrideColorPalette(Ref<ColorPaletteAsset> activeColorPalette);
Event<>& OnColorPaletteChanged();

/// Rounded to eight bits a channel.
Color GetColor(DezColorType type);
ChallengeButtonStyleAssociation GetChallengeButtonStyle(DezButtonStyle style);

}
