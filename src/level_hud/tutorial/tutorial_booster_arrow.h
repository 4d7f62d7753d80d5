#pragma once

#include "level_hud/tutorial/bobbing_pointer.h"
#include "level_hud/tutorial/pointer_direction.h"

namespace Tumbletile
{

/// The bouncing arrow of the booster panel's tutorial. It runs on real time.
class TutorialBoosterArrow final : public BobbingPointer
{
public:
    using BobbingPointer::BobbingPointer;

    void Play(const Ref<SceneObject>& clickTarget, PointerDirection direction);
};

/// Goes on an overlay canvas. Taps go through it to the target.
Ref<TutorialBoosterArrow> BuildTutorialBoosterArrow(Ui::Node parent);

}
