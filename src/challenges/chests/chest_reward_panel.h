#pragma once

#include "engine/ui/node.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class Animator;

/// A chest that a host shows by itself: one tap opens it and the next claims it. Its clips tell it when a tap is due.
class ChestRewardPanel final : public Component
{
public:
    struct Wiring
    {
        Ref<Animator> animator;
        Ref<Ui::Image> chestImage;
        Ref<Ui::Button> claimButton;
        Ref<SceneObject> rewardViewsParent;
    };

    explicit ChestRewardPanel(Wiring wiring) : _ui(std::move(wiring)) {}

    /// `onClaim` runs once: on the second tap, or when the game quits before that.
    void ShowChest(Sprite chestSprite, RewardList rewardsAcquired, std::function<void()> onClaim);

    /// For the clips.
    void AllowTapToClaim() { AwaitTap(&ChestRewardPanel::OpenChest); }
    void OnOpenChest() { AwaitTap(&ChestRewardPanel::Hide); }

    void OnApplicationQuit() override { Claim(); }

private:
    void AwaitTap(void (ChestRewardPanel::*step)());
    void OpenChest();
    void Hide();
    void Claim();

    Wiring _ui;
    std::function<void()> _onClaimRewards;
};

Ref<ChestRewardPanel> BuildChestRewardPanel(Ui::Node parent);

}
