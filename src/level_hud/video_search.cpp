/*
 * Answers whether a rewarded video can be had, and spins the waiting icon.
 */
#include "level_hud/video_search.h"

#include "ads/ads.h"
#include "ads/wrappers/rewarded_ad.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

bool HasRewardedUnit()
{
    const auto ads = Ads::UnsafeInstance();
    return ads && ads->Rewarded();
}

bool IsRewardedVideoLoaded()
{
    // The first test keeps Instance and the unit from being used where either is missing.
    return HasRewardedUnit() && Ads::Instance()->Rewarded()->IsAvailable();
}

Tween StartSpinner(const Ref<SceneObject>& spinner)
{
    spinner->SetLocalEulerAngles({});
    // Each loop continues from the last angle at constant speed, so no seam shows between turns.
    return Tweens::LocalRotate(spinner, -360, 1, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Endless, LoopType::Incremental);
}

}
