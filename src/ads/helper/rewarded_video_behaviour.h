#pragma once

#include "ads/helper/rewarded_video_request.h"
#include "ads/wrappers/rewarded_ad.h"

#include <memory>

namespace Tumbletile
{

struct RewardedVideoConfig;

/// How an edition shows rewarded videos. This base silences the game around a video and tells the player of failures.
class ARewardedVideoBehaviour
{
public:
    virtual ~ARewardedVideoBehaviour() = default;

    /// Of the last request that reached the ads module.
    const std::string& Origin() const { return _origin; }
    static bool IsRewardedIsAvailable();

    virtual void ShowRewardedVideo(RewardedVideoRequest request) = 0;
    virtual bool IsRewardedVideoAllowedByRules() const = 0;

protected:
    /// Null until the ads module has started.
    static RewardedAd* Wrapper();
    static bool IsEnabledAtThisLevel(const RewardedVideoConfig& config);
    /// Its button runs the callback.
    static void ShowNoVideoMessage(std::function<void()> onAdCancelled);

    /// Asks the wrapper for a video, with the request's reward and cancel callbacks and those of `actions` for the
    /// opening and the close. From here on the request's cancel callback also restores the music.
    bool TryShow(RewardedVideoRequest& request, RewardedAd::CallbackActions actions);

private:
    std::string _origin;
};

}
