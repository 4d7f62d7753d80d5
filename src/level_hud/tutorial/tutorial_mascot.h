#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class Animator;

/// The duck that speaks the tutorials, with the clips "appear", "idle" and "disappear". It is 250 units high.
Ref<Animator> BuildTutorialMascot(Ui::Node parent);

}
