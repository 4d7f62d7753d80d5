/*
 * Draws the top of the renovation panel from the saved record and opens a box of rewards under a
 * tapped gift. UpdateStill reads the claimed steps, sets the bar and its text, and then hands over
 * to ToggleGiftButtons, at once or when the fill has ended. A tap on a gift goes through
 * ShowTierRewards, which places and fills the box, to OpenRewardsBox, which lets it pop up. From
 * then on OnUpdate watches for a touch outside it. The flag _isBoxOpen joins these parts: touches
 * count only while it is set.
 */
#include "events/renovate/renovate_header.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/rect_transform.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_properties.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "runtime/format.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// The steps after the start step.
constexpr float StepsOnTheBar = 15;

}

void RenovateHeader::OnCreate()
{
    for (std::size_t index = 0; index < _ui.giftButtons.size(); ++index)
    {
        // The lambda keeps its own copy of the index, since the loop variable is gone by the time
        // a gift is tapped.
        const int tier = static_cast<int>(index);
        _ui.giftButtons[index]->OnClick.Add(this, [this, tier] { ShowTierRewards(tier, tier); });
    }
    _ui.rewardsObj->SetActive(false);
}

void RenovateHeader::OnStart()
{
    if (!DeviceNotchUtility::HasTopNotch())
        return;
    Ui::RectTransform& rect = Ui::RectTransform::Of(*_ui.canvasGroup->Owner());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, NotchedDevicesRewardsAnchoredPositionY});
}

void RenovateHeader::UpdateStill(bool animate, std::function<void()> callback)
{
    const auto record = RenovateDataManager::Get();
    const auto& steps = record->GetCurrentTierData().stepData;
    // The start step is taken off both the bar and the text: 4 claimed steps fill 3 / 15 = 0.2 of
    // the bar, and none claimed would give -1, which is held at 0.
    const auto claimed = static_cast<float>(std::ranges::count_if(steps, &RenovateTierStepSaveData::claimed));
    Tweens::Complete(_ui.sliderImg);
    const float target = std::clamp((claimed - 1) / StepsOnTheBar, 0.0f, 1.0f);
    _ui.sliderText->SetText(Format("{0}/{1}", std::max(0, static_cast<int>(claimed) - 1), StepsOnTheBar));
    if (animate)
    {
        // The callback belongs to the animated way and runs before the gifts change; without
        // animation it is not called.
        Tweens::FillAmount(_ui.sliderImg, target, 1).OnComplete([this, callback = std::move(callback)] {
            if (callback)
                callback();
            ToggleGiftButtons(true);
        });
        return;
    }
    _ui.sliderImg->SetFillAmount(target);
    ToggleGiftButtons(false);
}

void RenovateHeader::ToggleGiftButtons(bool animate)
{
    const int tier = RenovateDataManager::Get()->GetCurrentTierData().tierNumber;
    // Gifts of tiers already passed disappear: in tier 3 buttons 0 and 1 are hidden and button 2
    // is the first one left. In tiers 0 and 1 all of them stay.
    for (std::size_t index = 0; index < _ui.giftButtons.size(); ++index)
        _ui.giftButtons[index]->Owner()->SetActive(static_cast<int>(index) >= tier - 1);
    // The row is invisible in tier 0. With animation it fades in on tier 1 alone, and in other
    // tiers its alpha stays as it is.
    Tweens::Complete(_ui.canvasGroup);
    if (!animate)
        _ui.canvasGroup->SetAlpha(tier == 0 ? 0.0f : 1.0f);
    else if (tier == 1)
        Tweens::Fade(_ui.canvasGroup, 1, 1);
}

void RenovateHeader::ShowTierRewards(int buttonIndex, int tierIndex)
{
    ReleaseResources();
    const Ref<SceneObject>& gift = _ui.giftButtons.at(static_cast<std::size_t>(buttonIndex))->Owner();
    // Under its gift, and wholly inside the panel.
    _ui.rewardsObj->SetLocalScale(1);
    // The areas are measured after the scale is back at 1, because a closed box is left at scale 0
    // and would have no width to clamp with.
    const Rect giftArea = Ui::RectTransform::Of(*gift).WorldRect();
    const Rect box = Ui::RectTransform::Of(*_ui.rewardsObj).WorldRect();
    const Rect panel = Ui::RectTransform::Of(*_ui.rewardsObj->Parent()).WorldRect();
    // In a panel from 0 to 1000 with a box 400 wide, the centre may lie between 200 and 800, so a
    // gift at 950 gets its box at 800. The panel must be at least as wide as the box for the clamp
    // to be valid.
    const float half = box.width / 2;
    // Its pivot is the tip of its tail, at the top.
    const float x = std::clamp(giftArea.x + giftArea.width / 2, panel.x + half, panel.XMax() - half);
    _ui.rewardsObj->SetPosition({x + _ui.rewardsButtonsXOffset, giftArea.y, 0});
    const auto& rewards = RenovateController::Get()->GetCastProperties().GetRewardsBaseOnTierIndex(tierIndex + 1);
    for (const BaseReward& reward : rewards)
    {
        const auto view = CreateRewardView(Ui::Node(_ui.rewardsRow), reward);
        Ui::Node(view).Size(150);
        _activeRewardsViews.push_back(view);
    }
    OpenRewardsBox();
}

void RenovateHeader::OpenRewardsBox()
{
    // A closing animation still running is stopped here, as its end would hide the box and destroy
    // the views just made.
    Tweens::Kill(_ui.rewardsObj);
    _ui.rewardsObj->SetLocalScale(0);
    _ui.rewardsObj->SetActive(true);
    // Touches are ignored until both tweens have ended, 0.3 seconds in all, so the tap that opened
    // the box cannot close it.
    _isBoxOpen = false;
    Tweens::Scale(_ui.rewardsObj, 1.1f, 0.2f).OnComplete([this] {
        Tweens::Scale(_ui.rewardsObj, 1, 0.1f).OnComplete([this] { _isBoxOpen = true; });
    });
}

void RenovateHeader::CloseRewardBox()
{
    // Cleared first, so that HandleTouches does not start the closing again in the next frame. The
    // views stay until the box has shrunk.
    _isBoxOpen = false;
    Tweens::Kill(_ui.rewardsObj);
    Tweens::Scale(_ui.rewardsObj, 0, 0.2f).OnComplete([this] {
        _ui.rewardsObj->SetActive(false);
        ReleaseResources();
    });
}

void RenovateHeader::ReleaseResources()
{
    for (const Ref<RewardView>& view : _activeRewardsViews)
    {
        if (view)
            view->Owner()->Destroy();
    }
    _activeRewardsViews.clear();
}

void RenovateHeader::OnUpdate()
{
    HandleTouches();
}

void RenovateHeader::HandleTouches()
{
    if (!_isBoxOpen)
        return;
    const Ui::RectTransform& box = Ui::RectTransform::Of(*_ui.rewardsObj);
    const auto touches = Input::Touches();
    if (touches.empty())
    {
        if (Input::PointerDown() && !box.ContainsScreenPoint(Input::PointerPosition()))
            CloseRewardBox();
        return;
    }
    // One finger inside the box is enough to keep it open, whatever the others touch. With no
    // touches at all, the pointer decides above.
    if (std::ranges::none_of(touches, [&](const Touch& touch) { return box.ContainsScreenPoint(touch.position); }))
        CloseRewardBox();
}

}
