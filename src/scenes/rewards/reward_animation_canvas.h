#pragma once

#include "engine/scene/component.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

enum class AnimationOrigin;

namespace Ui
{
class RectTransform;
}

/// Opens a chest on the whole screen.
class RewardAnimationCanvas : public Component
{
public:
    /// Gives the rewards as the animation left them, which a video may have doubled.
    Task<RewardList> ShowChestAnimation(AnimationOrigin origin, RewardList rewards, Ref<Ui::RectTransform> chestIconTransform);
};

}
