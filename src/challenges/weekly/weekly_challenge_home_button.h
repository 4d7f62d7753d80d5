#pragma once

#include "challenges/core/challenge_show_button.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/task.h"

#include <optional>

namespace Tumbletile
{

/// The weekly challenge's banner.
class WeeklyChallengeHomeButton : public ChallengeShowButton
{
public:
    /// Shows the tokens that were collected since the last time, and gives what they earned.
    Task<std::optional<BaseReward>> WeeklyAnimation(bool playSound);
};

}
