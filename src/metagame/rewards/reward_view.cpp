/*
 * Shows a reward's icon and amount, and animates the amount to a multiple. Setup is a detached
 * task that waits for the weekly challenge's first load and then asks the data manager for icon
 * and text. The labels are refitted after setup and in every update.
 */
#include "metagame/rewards/reward_view.h"

#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "engine/scene/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/multiplied_rewards_animation.h"
#include "metagame/rewards/reward_view_label_adapter.h"

namespace Tumbletile
{

namespace
{

constexpr float MultiplierTextSeconds = 1;
constexpr float PauseBeforeCountingSeconds = 0.2f;

bool IconsAreReady()
{
    // Without a loader there is nothing to wait for, and the views must still appear.
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    return !loader || loader->DidDoFirstLoad();
}

}

Ref<Ui::RectTransform> IRewardView::RectTransform() const
{
    return Transform()->Get<Ui::RectTransform>();
}

void RewardView::SetupView(const BaseReward& reward)
{
    // Not a routine: a view is often set up while its panel is still inactive.
    ShowWhenIconsAreReady(reward).Forget();
}

// Takes the reward by value, because the task can outlast the call to SetupView and a reference
// might dangle.
Task<> RewardView::ShowWhenIconsAreReady(BaseReward reward)
{
    co_await WaitUntil(IconsAreReady);
    // The view may have been destroyed during the wait.
    if (!IsAlive() || !_wiring.itemImage)
        co_return;

    const auto hub = DataManager::Get();
    _wiring.itemImage->SetSprite(hub->GetRewardIconFor(reward));
    _wiring.itemAmount->SetText(hub->GetAmountForRewardFormattedText(reward));
    AdaptLabels();
}

Sequence RewardView::MultiplyAmountWithAnimation(const BaseReward& reward, int multiplier, float duration,
                                                 bool showMultiplyTextAnimation)
{
    // Only the first entry is multiplied, and an empty reward throws here.
    const auto& [id, amount] = reward.First();
    const auto sequence = Sequence::Create(this).Pause();
    if (showMultiplyTextAnimation)
    {
        const auto text = Instantiate(_wiring.multipliedRewardsAnimation, Owner());
        // Hidden until the sequence reaches PlayAnimation's callback, which activates it again.
        text->Owner()->SetActive(false);
        sequence.Append(text->PlayAnimation(multiplier, MultiplierTextSeconds))
            .AppendCallback([text] { text->Owner()->Destroy(); })
            .AppendInterval(PauseBeforeCountingSeconds);
    }
    // An amount of 50 with a multiplier of 3 counts from 50 to 150.
    const auto multiplied = BaseReward::Of(id, amount * multiplier);
    return sequence.Append(
        DataManager::Get()->GetAmountForRewardedFormattedAnimation(multiplied, _wiring.itemAmount, amount, duration));
}

void RewardView::AdaptLabels()
{
    const auto rect = RectTransform();
    if (!rect)
        return;
    for (const auto& adapter : _wiring.labelAdapters)
        adapter->Adapt(*rect);
}

}
