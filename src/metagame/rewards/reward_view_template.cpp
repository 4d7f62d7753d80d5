/*
 * Builds the reward views and creates the fitting one for a reward. Both builders share
 * BuildParts, and the unlimited one adds an infinity sign. CreateRewardView gets its template from
 * the data manager, so the reward's ids decide which builder runs.
 */
#include "metagame/rewards/reward_view_template.h"

#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/multiplied_rewards_animation.h"
#include "metagame/rewards/reward_view_label_adapter.h"

namespace Tumbletile
{

namespace
{

/// The labels are laid out on a square of this side, which is then scaled to the view.
constexpr float DesignSize = 200;

// Carries the labels' node beside the view, so that a builder can add labels that scale with the
// amount.
struct RewardViewParts
{
    Ref<RewardView> view;
    Ui::Node labels;
};

RewardViewParts BuildParts(Ui::Node parent)
{
    auto root = parent.Child("RewardView");
    auto icon = root.Icon(Sprite()).Named("Icon").Stretch({0.06f, 0.14f}, {0.94f, 1});
    // The icon stretches with the view, but the labels have a fixed size and need the adapter,
    // added below, to follow it.
    auto labels = root.Child("Labels").Size(DesignSize).At(Ui::Anchor::Center);
    auto amount = Kit::Label(labels, "", {.size = 64, .wrap = false}).Named("Amount").Dock(Ui::Edge::Bottom, 72);
    const auto view = root.Add<RewardView>({
        .itemImage = icon,
        .itemAmount = amount,
        .multipliedRewardsAnimation = BuildMultipliedRewardsAnimation,
        .labelAdapters = {labels.Add<RewardViewLabelAdapter>()},
    });
    return {view, labels};
}

}

Ref<RewardView> BuildRewardView(Ui::Node parent)
{
    return BuildParts(parent).view;
}

Ref<RewardView> BuildUnlimitedRewardView(Ui::Node parent)
{
    auto [view, labels] = BuildParts(parent);
    Kit::Label(labels, "∞", {.size = 84, .wrap = false})
        .Named("Unlimited")
        .Size(96, 110)
        .At(Ui::Anchor::TopRight, {8, 24});
    return view;
}

Ref<RewardView> CreateRewardView(Ui::Node parent, const BaseReward& reward)
{
    const auto view = Instantiate(DataManager::Get()->GetRewardViewTemplateFor(reward), parent);
    view->SetupView(reward);
    return view;
}

Ref<RewardView> CreateRewardView(Ui::Node parent, const BaseReward& reward, float size)
{
    const auto view = CreateRewardView(parent, reward);
    // A fixed size replaces the stretching, which is why the view no longer depends on its
    // parent's size.
    Ui::Node(view).Size(size).CenterAt(Ui::Anchor::Center);
    return view;
}

}
