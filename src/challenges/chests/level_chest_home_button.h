/*
 * Enters the level chest's button in the home screen's synchronous animations, where it plays the
 * pending change of its base class with nothing flying in.
 */
#pragma once

#include "challenges/chests/base_chest_home_button.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile
{

/// The level chest's button on the home screen.
class LevelChestHomeButton final : public BaseChestHomeButton, public IHomeSynchronousAnimation
{
public:
    explicit LevelChestHomeButton(Parts parts) : BaseChestHomeButton(std::move(parts), AnimationOrigin::LEVEL_CHEST) {}

    Task<> AnimateSynchronous() override { return AnimatePendingChange(); }
};

}
