/*
 * Fills a bubble with views of the next rewards when it is shown and destroys them when it is
 * hidden, so each showing reads the current rewards.
 */
#include "events/car_race/car_race_reward_tooltip.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_properties.h"
#include "metagame/rewards/reward_view_template.h"

namespace Tumbletile
{

namespace
{

constexpr int MostRewardsInARow = 3;
constexpr float RewardSize = 130;

}

void CarRaceRewardTooltip::OnShow()
{
    // A second press while the bubble is up would otherwise add every reward again.
    if (IsOn())
        return;
    const RewardList& rewards = CarRaceController::Get()->GetNextRewards();
    // Exactly three rewards still use the row for few, despite its name; four go to the other.
    const bool few = std::ssize(rewards) <= MostRewardsInARow;
    _ui.lessThanThreeRewardsParent->SetActive(few);
    _ui.moreThanThreeRewardsParent->SetActive(!few);
    const Ui::Node parent(few ? _ui.lessThanThreeRewardsParent : _ui.moreThanThreeRewardsParent);
    for (const BaseReward& reward : rewards)
        CreateRewardView(parent.Child("Reward").Size(RewardSize), reward, RewardSize);
    PopUp();
}

void CarRaceRewardTooltip::OnHide()
{
    ReleaseResources();
    PopDown();
}

void CarRaceRewardTooltip::ReleaseResources()
{
    // Both rows are emptied, whichever of them was filled.
    for (const auto& parent : {_ui.lessThanThreeRewardsParent, _ui.moreThanThreeRewardsParent})
        parent->DestroyChildren();
}

void CarRaceRewardButton::OnCreate()
{
    _tooltip->Owner()->SetActive(false);
    _myButton->OnClick.Add(this, [this] { _tooltip->OnShow(); });
}

}
