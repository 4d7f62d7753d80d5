#pragma once

#include "engine/ui/node.h"
#include "metagame/rewards/reward_view.h"

namespace Tumbletile
{

/// The views of a counted reward and of unlimited time. Both fill their parent, or any size they are given.
Ref<RewardView> BuildRewardView(Ui::Node parent);
Ref<RewardView> BuildUnlimitedRewardView(Ui::Node parent);

/// Instantiates the view that the game's database has for the reward, and sets it up.
Ref<RewardView> CreateRewardView(Ui::Node parent, const BaseReward& reward);

/// The same as a square in the middle of its parent, which keeps its size when it is moved to another.
Ref<RewardView> CreateRewardView(Ui::Node parent, const BaseReward& reward, float size);

}
