/*
 * Directs the game's requests for rewarded videos to one behaviour, chosen by the monetization
 * strategy. The first call that needs the behaviour builds it from the game configuration, and the
 * same object then serves for the rest of the run, so a later change of strategy has no effect.
 * Availability is asked of the base class and needs no behaviour.
 */
#include "ads/helper/rewarded_video_manager.h"

#include "ads/helper/rewarded_video_ad_behaviour.h"
#include "ads/helper/rewarded_video_iap_behaviour.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"

namespace Tumbletile
{

namespace
{

std::unique_ptr<ARewardedVideoBehaviour> CreateBehaviour(const GameConfiguration& game)
{
    if (game.monetizationStrategy == MonetizationStrategy::AD)
        return std::make_unique<RewardedVideoADBehaviour>(game.rewardedVideoConfig);

    // The cast gives null for another type of configuration and for none at all, and both end in
    // the exception.
    const auto config = std::dynamic_pointer_cast<ReviveRewardedVideoConfig>(game.rewardedVideoConfig);
    if (!config)
        throw InvalidOperationException("rewardedVideoConfig is not ReviveRewardedVideoConfig");
    return std::make_unique<RewardedVideoIAPBehaviour>(config, AppTime::Get());
}

}

Event<>& RewardedVideoManager::OnWillTryToShowRewardedVideoEvent()
{
    static Event<> event;
    return event;
}

bool RewardedVideoManager::IsRewardedAvailable()
{
    return ARewardedVideoBehaviour::IsRewardedIsAvailable();
}

bool RewardedVideoManager::IsRewardedVideoAllowedByRules()
{
    return RewardedVideoBehaviour().IsRewardedVideoAllowedByRules();
}

void RewardedVideoManager::ShowRewardedVideo(RewardedVideoRequest request)
{
    OnWillTryToShowRewardedVideoEvent().Invoke();
    RewardedVideoBehaviour().ShowRewardedVideo(std::move(request));
}

ARewardedVideoBehaviour& RewardedVideoManager::RewardedVideoBehaviour()
{
    // If `CreateBehaviour` throws, the static stays unset and the next call tries again.
    static const auto behaviour = CreateBehaviour(GameConfiguration::Get());
    return *behaviour;
}

}
