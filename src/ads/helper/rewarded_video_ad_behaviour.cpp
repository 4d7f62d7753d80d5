/*
 * Shows a rewarded video in the ad edition and reports the click at once, and the opening and the
 * close from the ad's own callbacks.
 */
#include "ads/helper/rewarded_video_ad_behaviour.h"

#include "metagame/level/a_gameplay_manager.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

void RewardedVideoADBehaviour::ShowRewardedVideo(RewardedVideoRequest request)
{
    const auto gameplay = AGameplayManager::Get();
    gameplay->OnUserClickedToSeeRewardedVideoAnalytic(request.origin);

    RewardedAd::CallbackActions actions;
    actions.onAdShown = [gameplay, origin = request.origin](bool) { gameplay->OnRewardedAdShowAnalytic(origin); };
    // The callbacks copy what they need, as they can run after this function has returned.
    actions.onAdClosed = [gameplay, origin = request.origin, onAdClosed = request.onAdClosed](bool isFast) {
        CallIfSet(onAdClosed, isFast);
        gameplay->OnRewardedAdClosedAnalytic(origin, isFast);
    };
    if (Wrapper() && TryShow(request, std::move(actions)))
        return;

    // After a refusal by `TryShow` the cancel callback also restores the music; without a wrapper
    // it is still the caller's own.
    if (request.shouldShowMessage)
        ShowNoVideoMessage(request.onAdCancelled);
    else
        CallIfSet(request.onAdCancelled);
    CallIfSet(request.onNotAvailable);
}

}
