/*
 * Keeps a button in step with the day's claim. UpdateView picks the picture and shows the claim
 * tag and attention dot while today's gift is unclaimed, GetViewPriority changes the button's
 * place once it is claimed, and SetSearching swaps the normal picture for a searching one. The
 * claim is read afresh from the daily record at each use, so the button holds no copy that could
 * go stale.
 */
#include "challenges/daily/daily_rewards_button.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

bool IsClaimedToday()
{
    // Without a record the gift counts as unclaimed, so the button shows as waiting.
    const auto record = DailyRewardDataManager::Get();
    return record && record->GetRewardClaimedToday();
}

}

// The base class is built first and takes its parts from wiring before the move into _ui.
DailyRewardsButton::DailyRewardsButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

void DailyRewardsButton::UpdateView(int day) const
{
    _ui.itemImage->SetSprite(day == ChestDay ? _ui.chestSprite : _ui.giftSprite);
    const bool waiting = !IsClaimedToday();
    _ui.claimImage->SetActive(waiting);
    _ui.attentionIcon->SetActive(waiting);
}

void DailyRewardsButton::SetSearching(bool status) const
{
    _ui.normalIcons->SetActive(!status);
    _ui.searchingIcons->SetActive(status);
}

int DailyRewardsButton::GetViewPriority() const
{
    return IsClaimedToday() ? ClaimedPriority : ChallengeShowButton::GetViewPriority();
}

Ref<ChallengeShowButton> BuildDailyRewardsButton(Ui::Node parent)
{
    const auto [root, parts] = ChallengeButtonFrame(parent, "DailyRewardButton", Tone::Gold, Sprite());
    const Ui::Node normal = parts.buttonIcon;
    const Ui::Node face = normal->Parent();
    // A sibling of the normal picture, so that SetSearching can hide one and show the other. The
    // claim tag hangs from the same face and is left as it is.
    const auto searching = face.Child("Searching").NoTaps().Hidden();
    Kit::Icon(searching, "icons/video", 96).CenterAt(Anchor::Center, {0, 10});
    Kit::Spinner(searching, 150).CenterAt(Anchor::Center);

    // It ends left of the attention dot, which shows with it, and longer words shrink.
    const auto claim = Kit::Tag(face, Localized("dez_daily_gift_button_claim", "Claim"), Tone::Go, 48);
    claim.Width(136).CenterAt(Anchor::Top, {-22, -6});
    // Still, so that the home screen comes to rest.
    const auto attention = Ui::Node(parts.openButton->Owner())
                               .Icon(Kit::Frames::Badge(Tone::Danger, 46), 46)
                               .Named("DailyAttention")
                               .IgnoreLayout()
                               .CenterAt(Anchor::TopRight, {-14, -14});

    return root.Add<DailyRewardsButton>({
        .button = parts,
        .itemImage = parts.buttonIcon,
        .attentionIcon = attention,
        .claimImage = claim,
        .giftSprite = Kit::Art("icons/gift").sprite,
        .chestSprite = Kit::Art("icons/level_chest").sprite,
        .normalIcons = normal,
        .searchingIcons = searching,
    });
}

}
