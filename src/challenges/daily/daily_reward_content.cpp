/*
 * Builds a day's card and switches it between its looks. `BuildDailyRewardContent` creates the
 * widgets and hands them over as wiring; `Setup` then stores the callbacks, draws the state and
 * gifts, and writes the day's title. `SetState` can be called again at any time, as it first
 * undoes what an earlier state left. A tap is armed in the highlighted state alone and is used up
 * by the claim.
 */
#include "challenges/daily/daily_reward_content.h"

#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr float ItemSize = 104;

}

void DailyRewardContent::Setup(Setting setting)
{
    // Read before the move below, which leaves `setting` in an unspecified state.
    const int dayNumber = setting.dayNumber;
    ADailyReward::Setup(std::move(setting));
    Kit::SetText(_ui.title, Localized(DayKey, "DAY {0}").With(dayNumber));
}

void DailyRewardContent::SetState(DailyRewardState state)
{
    // Every state starts from this blank card. Clearing the handlers matters when a row is
    // highlighted twice: a second `ClaimReward` would otherwise be added to the button.
    _ui.unclaimedObject->SetActive(false);
    _ui.claimedObject->SetActive(false);
    _ui.claimButton->SetInteractable(false);
    _ui.claimButton->OnClick.Clear();
    _claimAction = {};
    if (_ui.lastRewardMessage)
        Kit::SetText(_ui.lastRewardMessage, "");

    switch (state)
    {
    case DailyRewardState::Claimed:
        _ui.background->SetSprite(_ui.claimedBackground);
        _ui.claimedObject->SetActive(true);
        break;
    case DailyRewardState::Highlight:
        _ui.claimButton->SetInteractable(true);
        _ui.claimButton->OnClick.Add(this, &DailyRewardContent::ClaimReward);
        // The row claims as the machine's button does: with the clock at the tap.
        _claimAction = [this] { _claim(AppTime::Get()->CurrentDateTime().Ticks()); };
        _ui.background->SetSprite(_ui.highlightBackground);
        _ui.unclaimedObject->SetActive(true);
        if (_ui.lastRewardMessage)
            Kit::SetText(_ui.lastRewardMessage, Localized(ClaimLastGiftKey, "Claim your big gift!"));
        break;
    case DailyRewardState::Inactive:
        _ui.background->SetSprite(_ui.inactiveBackground);
        _ui.unclaimedObject->SetActive(true);
        if (_ui.lastRewardMessage)
            Kit::SetText(_ui.lastRewardMessage, Localized(CollectAllKey, "Come every day for the big gift!"));
        break;
    // Looks like an inactive day, but the last day's message stays blank from the reset above.
    case DailyRewardState::Searching:
        _ui.background->SetSprite(_ui.inactiveBackground);
        _ui.unclaimedObject->SetActive(true);
        break;
    }
}

void DailyRewardContent::SetRewards(const RewardList& rewards)
{
    const DataManager& hub = *DataManager::Get();
    // The shortest of the three lists sets the count: three gifts on a card with two places fill
    // two, and the third is not shown.
    const std::size_t count = std::min({rewards.size(), _ui.itemsImages.size(), _ui.itemsAmounts.size()});
    for (std::size_t index = 0; index < count; ++index)
    {
        _ui.itemsImages[index]->SetSprite(hub.GetRewardIconFor(rewards[index]));
        _ui.itemsAmounts[index]->SetText(hub.GetAmountForRewardFormattedText(rewards[index]));
    }
}

void DailyRewardContent::ClaimReward()
{
    // The button is disarmed before the claim runs, so a second tap finds nothing to do. The
    // action is moved into a local first, because a claim that rebuilds the view calls `SetState`,
    // which replaces `_claimAction` while the old one is still running.
    _ui.claimButton->SetInteractable(false);
    _ui.claimButton->OnClick.Clear();
    if (const auto action = std::exchange(_claimAction, {}))
        action();
}

Ref<DailyRewardContent> BuildDailyRewardContent(Ui::Node parent, int places, bool isLastDay)
{
    const Vector2 size = isLastDay ? Vector2{900, 230} : Vector2{280, 300};
    const auto button = Kit::BareButton(parent, isLastDay ? "DailyDay7" : "DailyDay", size);
    const auto background = button.face.Image(Kit::Frames::Well());
    const auto column = button.face.Column({.spacing = 4, .padding = Ui::Insets::Symmetric(0, 10)});
    const auto title = Kit::Heading(column, "");
    // An ordinary day has two rows of two, 2 * 104 + 4 = 212 high with the gap between them; the
    // last day has one row of five, 104 high.
    const auto items = column.Grid({.cell = {ItemSize, ItemSize}, .spacing = {6, 4}, .columns = isLastDay ? 5 : 2})
                           .Height(isLastDay ? ItemSize : 2 * ItemSize + 4);
    std::vector<Ref<Ui::Image>> images;
    std::vector<Ref<Ui::Label>> amounts;
    for (int place = 0; place < places; ++place)
    {
        // Icon and amount are added together, so one index in `SetRewards` addresses both parts of
        // a place.
        const auto item = Kit::Item(items, Sprite(), "", ItemSize);
        images.push_back(item.icon);
        amounts.push_back(item.amount);
    }
    // Other days get an empty node, which is why `SetState` tests the message before writing to
    // it.
    const auto message = isLastDay ? Kit::Caption(column, "") : Ui::Node();

    // Beside the face, which turns grey once the day can no longer be claimed.
    const auto unclaimed = Ui::Node(button).Child("Unclaimed").NoTaps();
    const auto claimed = Ui::Node(button).Child("Claimed").NoTaps();
    claimed.Block(Color::Hex(0xFFFFFF).WithAlpha(0.45f));
    Kit::Icon(claimed, "icons/tick", 110).CenterAt(Anchor::Center);

    return button.Add<DailyRewardContent>({
        .title = title,
        .unclaimedObject = unclaimed,
        .claimedObject = claimed,
        .lastRewardMessage = message,
        .claimButton = button,
        .background = background,
        .highlightBackground = Kit::Frames::Well(Kit::Palette::Sunlight),
        .inactiveBackground = Kit::Frames::Well(),
        .claimedBackground = Kit::Frames::Well(Color::Hex(0xBDEABE)),
        .itemsImages = std::move(images),
        .itemsAmounts = std::move(amounts),
    });
}

}
