/*
 * Starts an endless rotation from angle zero on each enable and kills it on disable.
 */
#include "challenges/widgets/spinner.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

void AdjustableSpinner::OnEnable()
{
    Tweens::Kill(Owner());
    Owner()->SetLocalEulerAngles({});
    // Each loop adds to the last, -180 and then -360, so the object does not jump back.
    Tweens::LocalRotate(Owner(), -180, _oneCircleDuration)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Endless, LoopType::Incremental);
}

void AdjustableSpinner::OnDisable()
{
    Tweens::Kill(Owner());
}

}
