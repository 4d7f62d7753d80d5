#pragma once

#include "ads/helper/rewarded_video_request.h"
#include "runtime/event.h"

namespace Tumbletile
{

class ARewardedVideoBehaviour;

/// The game's one way to a rewarded video. The edition decides how it behaves.
class RewardedVideoManager
{
public:
    /// Raised at the start of every `ShowRewardedVideo`.
    static Event<>& OnWillTryToShowRewardedVideoEvent();

    /// A video is loaded.
    static bool IsRewardedAvailable();
    /// Whether to offer a video at all.
    static bool IsRewardedVideoAllowedByRules();
    static void ShowRewardedVideo(RewardedVideoRequest request);

private:
    static ARewardedVideoBehaviour& RewardedVideoBehaviour();
};

}
