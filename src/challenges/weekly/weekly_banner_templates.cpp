/*
 * Builds the weekly challenge's banner for the home screen and its row for the results screen from
 * one shared progress row. Both go through AddBanner, which adds the locked and completed faces
 * beside the progress line, hangs the countdowns and wires everything to one component. The two
 * callers differ in frame, tone, countdown size and drop.
 */
#include "challenges/weekly/weekly_banner_templates.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/weekly/weekly_challenge_home_button.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/palette/dez_color_image.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

// The height also feeds the glossy painter and the foot kept free under the content, so a change
// here carries through to both.
constexpr Vector2 BannerSize = {940, 176};

/// A second face of the banner: a picture, a message and a place for a prize.
struct MessageView
{
    Ui::Node root;
    Ui::Node label;
    Ui::Node prize;
};

MessageView BuildMessageView(Ui::Node content, std::string name, const char* icon, const Kit::Text& text, Tone ground)
{
    // The face starts hidden. Its root is handed to the banner component, which gets one parent
    // for each state.
    const auto root = content.Row({.spacing = 16}).Named(std::move(name)).Hidden();
    Kit::Icon(root, icon, 92);
    // Braced values are evaluated from left to right, so the title is added before the prize and
    // stands ahead of it in the row.
    return {root, Kit::Title(root, text, ground, 54).Grow(), root.Child("Prize").Size(120)};
}

Ui::Node Countdown(Ui::Node view, Vector2 size, float drop)
{
    // The pill leaves the row's layout, so it takes no width from the icon, text and prize. A drop
    // of 12 puts it 12 below the bottom anchor, and 0 puts it right on it.
    const auto pill = ChallengeTimer(view, size);
    pill.IgnoreLayout().CenterAt(Anchor::Bottom, {0, -drop});
    return pill.label;
}

/// The countdown hangs that far below the row.
Ref<ChallengeShowButton> AddBanner(const ProgressRowParts& row, Tone ground, Vector2 countdownSize, float drop)
{
    // The text starts empty, and its label goes to the component as unlocksAtLevelText.
    const auto locked = BuildMessageView(row.content, "Locked", "icons/lock", "", ground);
    Kit::Icon(locked.prize, "icons/gift", 104).CenterAt(Anchor::Center);
    const auto completed = BuildMessageView(row.content, "Completed", "icons/tick",
                                            Localized("dez_weekly_challenge_completed", "Week complete!"), ground);

    const auto badge = row.token.Child("DoubleTokens").Hidden();
    Kit::Tag(badge, "x2", Tone::Danger, 46).CenterAt(Anchor::TopRight, {-6, -8});
    const auto badgeTime =
        Kit::Label(badge, "", {.size = 34, .wrap = false}).Size(110, 44).CenterAt(Anchor::Bottom, {0, 6});

    // There are two countdowns because each hangs under its own face: one goes with the progress
    // line, the other with the completed face, and each is hidden along with its parent.
    const auto banner = row.root.Add<WeeklyChallengeHomeButton>({
        .button = {.buttonIcon = row.token,
                   .openButton = row.button,
                   .timeRemainingText = Countdown(row.line, countdownSize, drop)},
        .fillBar = row.bar.fill,
        .collectablesAmountText = row.bar.label,
        .collectedItemAnimationHomeScreen = BuildCollectedItemAnimation(row.root),
        .lockedChallengeParent = locked.root,
        .inProgressChallengeParent = row.line,
        .completedChallengeParent = completed.root,
        .unlocksAtLevelText = locked.label,
        .timeUntilNextChallenge = Countdown(completed.root, countdownSize, drop),
        .rewardViewParent = row.prize,
        .rewardChallengeParent = completed.prize,
        .doubleTokensBadge = badge,
        .doubleTokensTimeRemaining = badgeTime,
    });
    // The banner must exist before this, as it is the receiver of the event that the double
    // tokens' state has changed.
    Listen(row.root, GameInventoryItem::WithKey(ConstantsDEZ::DOUBLE_WEEKLY_TOKENS_KEY)->OnItemUnlimitedStateChanged,
           banner, &WeeklyChallengeHomeButton::OnDoubleTokensStateChange);
    return banner;
}

}

Ref<ChallengeShowButton> BuildWeeklyHomeBanner(Ui::Node parent)
{
    const auto row = ProgressRow(parent, "WeeklyBanner", {}, Tone::Gold, BannerSize);
    row.root.At(Anchor::Top, {0, -8});
    row.frame.Add<DEZColorImage>(DezColorType::WeeklyChallengeHomeBannerBackground, Painters::Glossy(BannerSize.y));
    row.content.Fill({.left = 30, .right = 30, .bottom = Kit::Frames::GlossyFoot(BannerSize.y)});
    return AddBanner(row, Tone::Event, {230, 56}, 12);
}

Ref<ChallengeShowButton> BuildWeeklyResultsRow(Ui::Node parent)
{
    return AddBanner(ProgressRow(parent, "WeeklyRow", {}, Tone::Gold), Tone::Card, {190, 46}, 0);
}

}
