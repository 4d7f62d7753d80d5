/*
 * Builds one row of the tier list and sets its look. Setup compares the row's number with the
 * player's tier to colour the line, choose the state and create the reward view. The state then
 * picks one background and one disc out of three. Rows are used again at later openings, so Setup
 * must overwrite whatever the last one left.
 */
#include "challenges/weekly/weekly_reward_content.h"

#include "kit/kit.h"
#include "metagame/rewards/reward_view_template.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr Color LineAhead = Color::Hex(0x4B5271);
constexpr Color LineBehind = Color::Hex(0xBDEABE);
constexpr float InactiveAlpha = 0.6f;
constexpr float RowHeight = 160;
constexpr float RewardSize = 126;
constexpr float NumberSize = 100;

}

void WeeklyRewardContent::Setup(int number, const WeeklyChallengeReward& reward, int rewardsCount,
                                int currentRewardTier) const
{
    // Clears the reward view of an earlier Setup, which would otherwise stay beside the new one.
    ReleaseResources();
    // The halves that meet between two rows must agree. At tier 3, row 2's top and row 3's bottom
    // are both behind the player, while row 3's top and row 4's bottom are both ahead.
    _ui.lineBottom->SetColor(number <= currentRewardTier ? LineBehind : LineAhead);
    _ui.lineTop->SetColor(number < currentRewardTier ? LineBehind : LineAhead);
    // The first row has nothing below it and the last nothing above, so the line stops there.
    _ui.lineBottom->Owner()->SetActive(number != 1);
    _ui.lineTop->Owner()->SetActive(number != rewardsCount);

    CreateRewardView(_ui.rewardParent, reward, RewardSize);
    _ui.numberText->SetText(ToText(number));
    // Tiers count from 0, so the tier is also the number of rows already claimed. At tier 3, rows
    // 1 to 3 are claimed, row 4 is highlighted and the rest are inactive.
    if (number <= currentRewardTier)
        SetState(RewardState::Claimed);
    else
        SetState(number == currentRewardTier + 1 ? RewardState::Highlight : RewardState::Inactive);
}

void WeeklyRewardContent::SetState(RewardState state) const
{
    // The state's value serves as the index, so both arrays must keep the order of the enum.
    for (std::size_t index = 0; index < _ui.backgrounds.size(); ++index)
    {
        _ui.backgrounds[index]->SetActive(index == static_cast<std::size_t>(state));
        _ui.numberBackgrounds[index]->SetActive(index == static_cast<std::size_t>(state));
    }
    // Just the reward fades. The number and the backgrounds keep their full strength.
    _ui.rewardParent->SetAlpha(state == RewardState::Inactive ? InactiveAlpha : 1);
}

void WeeklyRewardContent::ReleaseResources() const
{
    _ui.rewardParent->Owner()->DestroyChildren();
}

Ref<WeeklyRewardContent> BuildWeeklyRewardContent(Ui::Node parent)
{
    const auto row = parent.Child("Tier").Height(RowHeight);
    const auto track = row.Child("Track").Dock(Ui::Edge::Left, 120);
    // Each half is 80 high in a row of 160, so the two meet at the centre, where the disc sits.
    const auto lineTop = track.Block(LineAhead).Size(18, RowHeight / 2).At(Anchor::Top);
    const auto lineBottom = track.Block(LineAhead).Size(18, RowHeight / 2).At(Anchor::Bottom);
    const auto disc = [&](Tone tone) {
        return Kit::Icon(track, Kit::Frames::GlossyDisc(tone), NumberSize).CenterAt(Anchor::Center);
    };

    const auto card = row.Child("Card").Fill({.left = 132, .top = 8, .bottom = 8});
    const auto inactive = card.Image(Kit::Frames::Well());
    const auto highlight = card.Image(Kit::Frames::Well(Kit::Palette::Sunlight));
    const auto claimed = card.Image(Kit::Frames::Well(LineBehind));
    // The lock and the tick are children of their backgrounds, so they come and go with the state
    // and need no wiring of their own.
    Kit::Icon(inactive, "icons/lock", 64).At(Anchor::Right, {-30, 0});
    Kit::Icon(claimed, "icons/tick", 76).At(Anchor::Right, {-24, 0});

    // The members are initialised in the order written, so the number is made after the discs and
    // lies over them.
    return row.Add<WeeklyRewardContent>({
        .rewardParent = card.Child("Reward").Size(RewardSize).At(Anchor::Center),
        .backgrounds = {inactive, highlight, claimed},
        .numberBackgrounds = {disc(Tone::Muted), disc(Tone::Gold), disc(Tone::Go)},
        .numberText = Kit::Label(track, "", {.size = 46, .wrap = false}).Size(76).CenterAt(Anchor::Center, {0, 5}),
        .lineTop = lineTop,
        .lineBottom = lineBottom,
    });
}

}
