/*
 * Runs one row of gifts that is claimed at a tap, or paid for with a video when the row isn't
 * free. Setup wires the button, a tap records its time and goes either straight to _claim or
 * through ShowRewarded, and SetState draws each stage. When no video can be had, the row turns to
 * Searching and hands ShowRewarded to the owner's callback as the way to try again. The builder at
 * the end lays the row out.
 */
#include "challenges/daily/daily_reward_with_rewarded_video.h"

#include "ads/helper/rewarded_video_manager.h"
#include "challenges/daily/daily_reward_item.h"
#include "kit/kit.h"
#include "metagame/hub/data_manager.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr float RowHeight = 236;

// By the number of gifts in a row.
const std::map<std::size_t, float> RewardsSizes = {{1, 1}, {2, 1}, {3, 0.9f}, {4, 0.7f}, {5, 0.55f}};
// Both maps need the same keys, as SetRewards looks up one count in each: four gifts are scaled by
// 0.7 and spaced at -15.
const std::map<std::size_t, float> RewardsSpacing = {{1, 0}, {2, 0}, {3, -20}, {4, -15}, {5, -10}};

}

void DailyRewardWithRewardedVideo::Setup(Setting setting)
{
    _noRewardedFound = std::move(setting.noRewardedAvailableAction);
    // Setup can run again on the same row, so the old subscription goes first; otherwise one
    // language change would call the handler once per Setup.
    Kit::OnLanguageChanged().RemoveAll(this);
    Kit::OnLanguageChanged().Add(this, &DailyRewardWithRewardedVideo::OnLanguageChange);
    // Read before the move below hands the whole setting to the base class.
    _isFree = setting.rewardId == 0;
    ADailyReward::Setup(std::move(setting));
    ApplyTextMaterials();
    _ui.claimButton->OnClick.Clear();
    _ui.claimButton->OnClick.Add(this, &DailyRewardWithRewardedVideo::OnClickClaim);
    _currentTicksOnClaim = 0;
}

void DailyRewardWithRewardedVideo::OnDestroy()
{
    Kit::OnLanguageChanged().RemoveAll(this);
}

void DailyRewardWithRewardedVideo::SetState(DailyRewardState state)
{
    _state = state;
    _ui.claimButton->Owner()->SetActive(state != DailyRewardState::Claimed);
    // This also gives back the button that ShowRewarded turned off, when a missing video brings
    // the row to Searching.
    _ui.claimButton->SetInteractable(state != DailyRewardState::Claimed);
    _ui.claimedObject->SetActive(state == DailyRewardState::Claimed);
    _ui.disabledObject->SetActive(state == DailyRewardState::Inactive);
    _ui.adIcon->Owner()->SetActive(state != DailyRewardState::Searching && !_isFree);
    _ui.loadingIcon->Owner()->SetActive(state == DailyRewardState::Searching && !_isFree);
    // Searching keeps the width, colours and text of the state before it, so a highlighted row
    // stays 900 wide while it looks for a video.
    if (state == DailyRewardState::Searching)
        return;
    const bool highlight = state == DailyRewardState::Highlight;
    _ui.backgroundImage->SetColor(highlight ? _ui.highlightColor : _ui.normalColor);
    _ui.rectTransform->SetSizeDelta(
        {highlight ? _ui.highlightWidth : _ui.normalWidth, _ui.rectTransform->SizeDelta().y});
    ApplyTextMaterials();
}

void DailyRewardWithRewardedVideo::SetRewards(const RewardList& rewards)
{
    // The first call decides the items; later ones return here, even with other rewards.
    if (std::exchange(_rewardsCreated, true))
        return;
    // A count outside 1 to 5, an empty list included, makes at throw std::out_of_range.
    const float scale = RewardsSizes.at(rewards.size());
    _ui.rewardsLayoutGroup->SetSpacing(RewardsSpacing.at(rewards.size()));
    const DataManager& hub = *DataManager::Get();
    for (const BaseReward& reward : rewards)
    {
        const auto item = Instantiate(_ui.dailyRewardItemTemplate, _ui.rewardsParent->Owner());
        item->Owner()->SetLocalScale(scale);
        item->Setup(hub.GetRewardIconFor(reward), hub.GetAmountForRewardFormattedText(reward));
        _dailyRewardItems.emplace_back(item, reward);
    }
}

void DailyRewardWithRewardedVideo::ApplyTextMaterials() const
{
    for (const auto& [item, reward] : _dailyRewardItems)
        item->SetTextMaterial(_state == DailyRewardState::Highlight ? _ui.highlightTextMaterial
                                                                    : _ui.normalTextMaterial);
}

void DailyRewardWithRewardedVideo::OnLanguageChange() const
{
    const DataManager& hub = *DataManager::Get();
    for (const auto& [item, reward] : _dailyRewardItems)
        item->SetAmountOnLanguageChange(hub.GetAmountForRewardFormattedText(reward));
}

void DailyRewardWithRewardedVideo::OnClickClaim()
{
    _currentTicksOnClaim = _getCurrentTicks();
    if (_isFree)
    {
        // Off before the claim, so that a second tap can't claim the same gift again.
        _ui.claimButton->SetInteractable(false);
        return _claim(_currentTicksOnClaim);
    }
    // Held until the video is cancelled or turns out not to be available; both paths set it back
    // to false.
    _setShouldWaitForUpdates(true);
    ShowRewarded();
}

void DailyRewardWithRewardedVideo::ShowRewarded()
{
    _ui.claimButton->SetInteractable(false);
    // Rather than wait on a video loaded at the tap, the daily reward looks for one itself, and says so.
    if (!RewardedVideoManager::IsRewardedAvailable())
        return RewardedNotAvailable();
    // Paid with the time of the tap, which belongs to the day that showed the row. A video that the search resumes
    // comes after the row was set up anew, which forgets the tap, and is paid with the time it starts.
    const std::int64_t ticks = _currentTicksOnClaim != 0 ? _currentTicksOnClaim : _getCurrentTicks();
    // The reward callback keeps its own copy of ticks, so a Setup that zeroes _currentTicksOnClaim
    // while the video plays doesn't change the time it is paid with.
    RewardedVideoManager::ShowRewardedVideo({
        .onRewardUser = [this, ticks] { _claim(ticks); },
        .onAdCancelled =
            [this] {
                _ui.claimButton->SetInteractable(true);
                _setShouldWaitForUpdates(false);
            },
        .origin = RewardedVideoOrigin,
        .onNotAvailable = [this] { RewardedNotAvailable(); },
        .shouldShowMessage = false,
    });
}

void DailyRewardWithRewardedVideo::RewardedNotAvailable()
{
    _setShouldWaitForUpdates(false);
    SetState(DailyRewardState::Searching);
    // Hands out ShowRewarded rather than OnClickClaim, so a retry records no new tap. If there is
    // again no video, the retry ends up here and asks once more.
    CallIfSet(_noRewardedFound, [this] { ShowRewarded(); });
}

Ref<DailyRewardWithRewardedVideo> BuildDailyRewardWithRewardedVideo(Ui::Node parent, bool isFree)
{
    constexpr float NormalWidth = 860;
    constexpr float HighlightWidth = 900;
    const auto row = parent.Child(isFree ? "DailyFreeRow" : "DailyVideoRow").Size(NormalWidth, RowHeight);
    const auto background = row.Image(Kit::Frames::Well(Color::White()));
    // The 300 left free on the right makes room for the button and the tick: the tick's box is 260
    // wide and sits 24 in from the edge, which takes 284.
    const auto rewards = row.Child("Rewards").Fill({.left = 24, .right = 300}).AsRow({.spacing = 0});

    const auto claim = isFree
                           ? Kit::Button(row, "ClaimDailyGift", Tone::Go, Localized("dez_daily_gift_claim", "Claim"),
                                         {.size = Kit::ButtonSize::Small})
                           : Kit::Button(row, "WatchDailyVideo", Tone::Calm, Localized("dez_daily_gift_watch", "Watch"),
                                         {.size = Kit::ButtonSize::Small});
    claim.At(Anchor::Right, {-24, 0});
    const auto adIcon = Kit::Icon(claim.content, "icons/video", 70);
    // The icon and the spinner both go to index 0, ahead of what the button already holds.
    // SetState shows at most one of them, and neither on a free row.
    adIcon->SetSiblingIndex(0);
    const auto loading = Kit::Spinner(claim.content, 64);
    loading->SetSiblingIndex(0);

    const auto claimed = row.Child("Claimed").Size(260, 150).At(Anchor::Right, {-24, 0}).NoTaps();
    Kit::Icon(claimed, "icons/tick", 120).CenterAt(Anchor::Center);
    const auto disabled = row.Image(Kit::Frames::Well(Color::Hex(0x8A7A66).WithAlpha(0.45f))).Named("DailyRowLocked");
    // On the button's corner, like a padlock on a door, so that its word stays readable.
    Kit::Icon(disabled, "icons/lock", 76).CenterAt(Anchor::Right, {-22, 50});

    return row.Add<DailyRewardWithRewardedVideo>({
        .claimButton = claim,
        .adsImage = adIcon,
        .claimedObject = claimed,
        .disabledObject = disabled,
        .rewardsParent = rewards,
        .rewardsLayoutGroup = rewards,
        .dailyRewardItemTemplate = BuildDailyRewardItem,
        .rectTransform = row,
        .backgroundImage = background,
        .normalWidth = NormalWidth,
        .normalColor = Kit::Palette::Well,
        .highlightWidth = HighlightWidth,
        .highlightColor = Kit::Palette::Sunlight,
        .adIcon = adIcon,
        .loadingIcon = loading,
    });
}

}
