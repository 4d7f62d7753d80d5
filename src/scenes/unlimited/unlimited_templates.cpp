/*
 * Builds the badges and the information card for unlimited items from kit parts, and adds to each
 * the component that drives it. Both kinds of badge share `BuildBadge` and differ in tone, icon
 * and component. What is built starts hidden, and the components show it later. Texts are left
 * empty here, as the components fill them in.
 */
#include "scenes/unlimited/unlimited_templates.h"

#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/unlimited/results_streak_limited_time_reward_view.h"
#include "scenes/unlimited/unlimited_pre_game_booster_info_panel.h"
#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

// The parts of a badge that its component needs to reach afterwards.
struct BadgeParts
{
    Ui::Node button;
    Ui::Node icon;
    Kit::PillParts time;
};

BadgeParts BuildBadge(Ui::Node parent, std::string name, Tone tone, const Kit::Art& art)
{
    const auto button = Kit::BareButton(parent, std::move(name), {170, 200});
    // Hidden until the view's `UpdateState` activates it.
    button.Hidden().Add<PopupOpenButtonSound>();
    // The disc is 164 high and the pill 58 on a face of 200, so the pill overlaps the foot of the
    // disc by 22.
    const Ui::Node disc = button.face.Icon(Kit::Frames::GlossyDisc(tone), 164).At(Anchor::Top);
    const Ui::Node icon = Kit::Icon(disc, art, 108).Offset({0, 10});
    const auto time = Kit::Pill(button.face, {}, {.size = {170, 58}});
    time.At(Anchor::Bottom);
    return {.button = button, .icon = icon, .time = time};
}

}

Ref<ResultsLimitedTimeRewardView> BuildUnlimitedBoosterBadge(Ui::Node parent, std::string name,
                                                             const std::string& itemKey)
{
    // The item is looked up and read at once, so `itemKey` has to name an existing item.
    const BadgeParts badge =
        BuildBadge(parent, std::move(name), Tone::Calm, GameInventoryItem::WithKey(itemKey)->itemIcon);
    // The component sits on the button itself, so switching its owner on or off takes the whole
    // badge along.
    return badge.button.Add<ResultsLimitedTimeRewardView>({
        .iconImage = badge.icon,
        .inventoryItemKey = itemKey,
        .text = badge.time.label,
    });
}

Ref<ResultsLimitedTimeRewardView> BuildUnlimitedStreakBadge(Ui::Node parent)
{
    // The plain streak has no tiers to show or to explain.
    if (!DataManager::Get()->GetWinningStreakController().TierBehaviour())
        return BuildUnlimitedBoosterBadge(parent, "StreakBadge", ConstantsDEZ::WINNING_STREAK_KEY);

    const BadgeParts badge = BuildBadge(parent, "StreakBadge", Tone::Danger, "icons/crown");
    // The time pill is passed separately from the button, which lets the view hide the countdown
    // and keep the badge.
    return badge.button.Add<ResultsStreakLimitedTimeRewardView>({
        .badge = {.iconImage = badge.icon,
                  .inventoryItemKey = ConstantsDEZ::WINNING_STREAK_KEY,
                  .text = badge.time.label},
        .button = badge.button,
        .timeRemainingView = badge.time,
    });
}

Ref<UnlimitedPreGameBoosterInfoPanel> BuildUnlimitedBoosterInfoPanel(Ui::Node parent)
{
    const Ui::Node root = parent.Child("BoosterInfoPanel");
    // The dim and the card are hidden one by one, matching the two objects that the panel switches
    // in `SetShown`. The root that carries the component stays active.
    const Ui::Node dim = Kit::Dim(root).Hidden();
    // The offset of -70 is the resting place without a notch; the panel's `Initialize` lowers it
    // further by the notch's height.
    const Ui::Node card = Kit::Card(root).Named("BoosterInfoCard").Size(960, 520).At(Anchor::Top, {0, -70}).Hidden();
    const Ui::Node title = Kit::Heading(card, {});

    const Ui::Node well = Kit::WellRow(card).Grow();
    const Ui::Node icon = Kit::Icon(well, {}, 200);
    const Ui::Node details = well.Column({.spacing = 18}).Grow();
    const Ui::Node description = Kit::Body(details, {});
    const auto time = Kit::Pill(details, {}, {.icon = "icons/stopwatch", .size = {280, 68}});

    // Left out of the card's layout so that it can sit at the corner instead of taking a place
    // among the rows.
    const auto close = Kit::CloseButton(card).IgnoreLayout().CenterAt(Anchor::TopRight, {-38, -34});
    return root.Add<UnlimitedPreGameBoosterInfoPanel>({
        .background = dim,
        .panel = card,
        .title = title.Add<LocalizedRichText>(),
        .description = description.Add<LocalizedRichText>(),
        .preGameBoosterIcon = icon,
        .timerText = time.label,
        .closeButton = close.With<CloseButtonSound>(),
    });
}

}
