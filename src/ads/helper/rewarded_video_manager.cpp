#include "ads/helper/rewarded_video_manager.h"

namespace Tumbletile
{

Event<>& RewardedVideoManager::OnWillTryToShowRewardedVideoEvent()
{
    static Event<> event;
    return event;
}

}
