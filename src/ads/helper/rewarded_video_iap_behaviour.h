#pragma once

#include "ads/helper/rewarded_video_behaviour.h"
#include "runtime/date_time.h"

#include <optional>

namespace Tumbletile
{

class AppTime;
class JsonFields;
struct ReviveRewardedVideoConfig;

/// The purchase edition's videos: only so many rewards in each period, which begins with its first request.
class RewardedVideoIAPBehaviour final : public ARewardedVideoBehaviour
{
public:
    static constexpr std::string_view SAVE_KEY = "REWARDED_SAVE_KEY_REVIVE";

    RewardedVideoIAPBehaviour(std::shared_ptr<const ReviveRewardedVideoConfig> config, Ref<AppTime> appTime);

    void ShowRewardedVideo(RewardedVideoRequest request) override;
    bool IsRewardedVideoAllowedByRules() const override;

private:
    struct RewardedSaveInfo
    {
        /// The start of the period as the game's calendar showed it; the minimum time when there is none.
        DateTime lastDateRewardedWasSeen;
        int numberOfRewardedsForReviveShown = 0;
        /// The same start as the game's instant, which the period counts from. Earlier versions stored none, and their
        /// start is taken as a local time of the zone the game is in.
        std::optional<DateTime> lastInstantRewardedWasSeen;

        void Fields(JsonFields& field);
    };

    bool IsInPeriod() const;
    void StartPeriod();
    void PayReward(const std::function<void()>& onRewardUser);

    std::shared_ptr<const ReviveRewardedVideoConfig> _reviveRewardedVideoConfig;
    Ref<AppTime> _appTime;
    RewardedSaveInfo _period;
};

}
