/*
 * Shows the weekly challenge's main popup. Each opening fills the progress, the present reward and
 * the rows of tiers from the controller, while the pictures and the title come from the week
 * loader as soon as it has them. The rows outlive a closing, but the reward views inside them are
 * destroyed and made anew by the next opening.
 */
#include "challenges/weekly/weekly_challenge_view_main.h"

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_reward_content.h"
#include "challenges/weekly/weekly_texts.h"
#include "engine/scene/waits.h"
#include "engine/ui/scroll_view.h"
#include "kit/kit.h"
#include "metagame/rewards/reward_view_template.h"

namespace Tumbletile
{

namespace
{

constexpr float PopDuration = 0.2f;
constexpr float RewardSize = 130;

}

void WeeklyChallengeViewMain::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeMainPanel::Initialise(std::move(baseChallenge));
    _ui.infoButton->OnClick.Add(this, [this] { _challengeController->GetActivatorPanel()->OnShow(); });
}

void WeeklyChallengeViewMain::OnShow(Callback)
{
    OpenAsPopup({}, PopDuration);
    UpdateBannerImages();
    SetupInProgressView();
}

void WeeklyChallengeViewMain::OnClose(bool instant, Callback)
{
    // Handed to the base as its closing callback, so the rows' reward views are released by the
    // base's closing and not straight away here.
    ChallengeMainPanel::OnClose(instant, [this] { ReleaseResources(); });
}

void WeeklyChallengeViewMain::UpdateBannerImages()
{
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    // The panel is passed as the owner, so a theme that arrives after the panel is destroyed
    // touches none of its images.
    loader->WhenLoaded(this, [this, loader] {
        _ui.challengeBanner->SetSprite(loader->SmallSprite());
        _ui.challengeImage->SetSprite(loader->LargeSprite());
        _ui.collectableImage->SetSprite(loader->CollectableSprite());
        Kit::SetText(_ui.title, WeeklyTexts::Title());
    });
}

void WeeklyChallengeViewMain::SetupInProgressView()
{
    const WeeklyChallengeController& challenge = *_challengeController.As<WeeklyChallengeController>();
    const WeeklyChallengesProperties& properties = challenge.GetCastProperties();
    const int tier = challenge.Record().GetCurrentChallengeRewardTier();
    const int count = static_cast<int>(properties.rewardsIndexedByTier.size());

    _ui.collectedAmountText->SetText(challenge.TierProgress().Text());
    _ui.fillBar->SetFillAmount(challenge.TierProgress().Fraction());
    // This runs at every opening, so the reward view of the last one has to go before another is
    // added.
    _ui.currentRewardParent->DestroyChildren();
    CreateRewardView(_ui.currentRewardParent, properties.GetTierReward(tier), RewardSize);

    // Rows are added until there is one for each tier. With 10 tiers the first opening makes 10,
    // and the next finds them and makes none.
    while (std::ssize(_rewardContents) < count)
        _rewardContents.push_back(Instantiate(_ui.weeklyRewardTemplate, _ui.rewardsParent));
    for (int index = 0; index < count; ++index)
        _rewardContents[index]->Setup(index + 1, properties.GetTierReward(index), count, tier);
    // Tiers count from 0, so tier 3 is the fourth row, the highlighted one. Once the last tier is
    // filled the tier equals the count, and there is no row to centre on.
    if (tier >= 0 && tier < count)
        StartRoutine(SnapToCenter(_rewardContents[tier]));
}

Task<> WeeklyChallengeViewMain::SnapToCenter(Ref<WeeklyRewardContent> row)
{
    // The rows have no places until the panel is active and has a size.
    co_await DelayFrames(2);
    // Settles the pending layout first, since centring reads the row's place.
    Ui::Layout::Flush();
    _ui.scrollRect->CenterOn(Ui::RectTransform::Of(*row->Owner()));
}

void WeeklyChallengeViewMain::ReleaseResources() const
{
    for (const auto& row : _rewardContents)
        row->ReleaseResources();
}

}
