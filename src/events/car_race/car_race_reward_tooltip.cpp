#include "events/car_race/car_race_reward_tooltip.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_properties.h"
#include "metagame/rewards/reward_view_template.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int MostRewardsInARow = 3;
constexpr float RewardSize = 130;

}

void CarRaceRewardTooltip::OnShow()
{
    if (_isOn)
        return;
    const RewardList& rewards = CarRaceController::Get()->GetNextRewards();
    const bool few = std::ssize(rewards) <= MostRewardsInARow;
    _ui.lessThanThreeRewardsParent->SetActive(few);
    _ui.moreThanThreeRewardsParent->SetActive(!few);
    const Ui::Node parent(few ? _ui.lessThanThreeRewardsParent : _ui.moreThanThreeRewardsParent);
    for (const BaseReward& reward : rewards)
        CreateRewardView(parent.Child("Reward").Size(RewardSize), reward, RewardSize);
    _isOn = true;
    Tweens::Kill(Owner());
    Owner()->SetActive(true);
    Owner()->SetLocalScale(0);
    Sequence::Create(this).Append(Tweens::Scale(Owner(), 1.1f, 0.2f)).Append(Tweens::Scale(Owner(), 1, 0.1f));
}

void CarRaceRewardTooltip::OnUpdate()
{
    if (!_isOn)
        return;
    const Ui::RectTransform& rect = Ui::RectTransform::Of(*Owner());
    // A press outside puts it away. The finger that has just opened it is lifting, and counts for nothing.
    const auto touches = Input::Touches();
    const bool outside = touches.empty()
                             ? Input::PointerDown() && !rect.ContainsScreenPoint(Input::PointerPosition())
                             : std::ranges::any_of(touches, [&](const Touch& touch) {
                                   return touch.phase == TouchPhase::Began && !rect.ContainsScreenPoint(touch.position);
                               });
    if (outside)
        OnHide();
}

void CarRaceRewardTooltip::OnHide()
{
    ReleaseResources();
    _isOn = false;
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), 0, 0.1f).OnComplete([this] { Owner()->SetActive(false); });
}

void CarRaceRewardTooltip::ReleaseResources()
{
    for (const auto& parent : {_ui.lessThanThreeRewardsParent, _ui.moreThanThreeRewardsParent})
        parent->DestroyChildren();
}

void CarRaceRewardButton::OnCreate()
{
    _tooltip->Owner()->SetActive(false);
    _myButton->OnClick.Add(this, [this] { _tooltip->OnShow(); });
}

}
