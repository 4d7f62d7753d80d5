/*
 * Runs the chest in two taps. ShowChest starts the first clip, whose last step allows the tap that
 * runs OpenChest; this starts the second clip, whose last step allows the tap that runs Hide. The
 * claim button takes no taps while either clip is on its way there. Claim hands over to the host
 * at the end.
 */
#include "challenges/chests/chest_reward_panel.h"

#include "challenges/chests/base_chest_home_button.h"
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "metagame/rewards/reward_view_template.h"

namespace Tumbletile
{

namespace
{

constexpr const char* ShowChestTrigger = "ShowChest";
constexpr const char* OpenChestTrigger = "OpenChest";
// A flag and not a trigger: while true it holds the opened chest on screen, and false lets the
// animator go on to "Hidden".
constexpr const char* RewardsIdle = "RewardsIdle";

}

void ChestRewardPanel::ShowChest(Sprite chestSprite, RewardList rewardsAcquired, std::function<void()> onClaim)
{
    _ui.chestImage->SetSprite(std::move(chestSprite));
    _onClaimRewards = std::move(onClaim);
    // The list was taken by value, so dropping entries here leaves the caller's list alone.
    BaseChestHomeButton::RemoveNoneRewardsFromChest(rewardsAcquired);
    for (const BaseReward& reward : rewardsAcquired)
        CreateRewardView(_ui.rewardViewsParent, reward, 200);
    _ui.claimButton->SetInteractable(false);
    _ui.animator->SetTrigger(ShowChestTrigger);
}

void ChestRewardPanel::AwaitTap(void (ChestRewardPanel::*step)())
{
    // The earlier step has to go, or the second tap would run OpenChest again along with Hide.
    _ui.claimButton->OnClick.RemoveAll(this);
    _ui.claimButton->OnClick.Add(this, step);
    _ui.claimButton->SetInteractable(true);
}

void ChestRewardPanel::OpenChest()
{
    _ui.claimButton->SetInteractable(false);
    // Set before the trigger, since the transition out of the opening clip waits for false.
    _ui.animator->SetBool(RewardsIdle, true);
    _ui.animator->SetTrigger(OpenChestTrigger);
}

void ChestRewardPanel::Hide()
{
    _ui.claimButton->SetInteractable(false);
    _ui.claimButton->OnClick.RemoveAll(this);
    _ui.animator->SetBool(RewardsIdle, false);
    _ui.rewardViewsParent->DestroyChildren();
    // Comes last, so that reward views made by the callback are not destroyed with the old ones.
    Claim();
}

void ChestRewardPanel::Claim()
{
    // The member is emptied before the call. A quit after the second tap then finds nothing to
    // run, and a callback stored during the call is kept.
    if (const auto onClaim = std::exchange(_onClaimRewards, {}))
        onClaim();
}

Ref<ChestRewardPanel> BuildChestRewardPanel(Ui::Node parent)
{
    const auto root = parent.Child("ChestRewardPanel");
    const auto screen = root.Child("Screen").Hidden();
    Kit::Dim(screen);
    Kit::Glow(screen, 900);
    const auto chest = Kit::Icon(screen, {}, 480).CenterAt(Ui::Anchor::Center);
    const auto rewards = screen.Row({.spacing = 40}).CenterAt(Ui::Anchor::Center, {0, 420}).Hidden();
    const auto animator = root.Add<Animator>();
    const auto panel = root.Add<ChestRewardPanel>({
        .animator = animator,
        .chestImage = chest,
        .claimButton = screen.Button("ClaimChest"),
        .rewardViewsParent = rewards,
    });

    animator->AddClip(AnimationClip(ShowChestTrigger)
                          .Active(screen, {{0, true}})
                          .Scale(chest, {{0, 0}, {0.4f, 1, Ease::OutBack}})
                          .At(0.4f, [panel] { panel->AllowTapToClaim(); }));
    // The rewards start to grow at 0.15 s, when the chest is at its largest, and the tap that
    // claims them is allowed at 0.5 s, when they reach full size.
    animator->AddClip(AnimationClip(OpenChestTrigger)
                          .Active(screen, {{0, true}})
                          .Active(rewards, {{0, true}})
                          .Scale(chest, {{0, 1}, {0.15f, 1.2f}, {0.3f, 1}})
                          .Scale(rewards, {{0.15f, 0}, {0.5f, 1, Ease::OutBack}})
                          .At(0.5f, [panel] { panel->OnOpenChest(); }));
    animator->AddClip(AnimationClip("Hidden").Active(screen, {{0, false}}));
    animator->AddTransition({.from = OpenChestTrigger, .to = "Hidden", .flag = RewardsIdle, .flagValue = false});
    return panel;
}

}
