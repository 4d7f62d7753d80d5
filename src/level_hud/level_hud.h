#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class BottomHud;
class KrlTutorialSequences;
class TopHud;

/// What the puzzle holds of the level's interface.
struct LevelHud
{
    Ref<TopHud> topHud;
    Ref<BottomHud> bottomHud;
    Ref<KrlTutorialSequences> tutorialSequences;
};

/// Builds both HUD bands, the tutorials, the combo badges, the bolts and the sound cues, and binds them to their
/// events. Make the main camera first.
LevelHud BuildLevelHud();

}
