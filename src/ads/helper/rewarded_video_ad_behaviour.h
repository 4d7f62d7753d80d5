#pragma once

#include "ads/helper/rewarded_video_behaviour.h"

namespace Tumbletile
{

/// The ad edition's videos: as many as the player likes, from a starting level on.
class RewardedVideoADBehaviour final : public ARewardedVideoBehaviour
{
public:
    explicit RewardedVideoADBehaviour(std::shared_ptr<const RewardedVideoConfig> config)
        : _rewardedVideoConfig(std::move(config))
    {
    }

    void ShowRewardedVideo(RewardedVideoRequest request) override;
    bool IsRewardedVideoAllowedByRules() const override { return IsEnabledAtThisLevel(*_rewardedVideoConfig); }

private:
    std::shared_ptr<const RewardedVideoConfig> _rewardedVideoConfig;
};

}
