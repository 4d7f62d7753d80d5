/*
 * Builds the community's widgets and hands them, as wiring, to the controllers that run them.
 * BuildCommunityPage puts an ask panel, a waiting panel and a retry button into one slot below the
 * list, and passes BuildRequestRow on so that the controller can create rows later. Alternatives
 * such as the two ask buttons lie on top of each other, and the controllers show the one that
 * applies. The tab's badge, the tab's button and the announcement have builders of their own.
 */
#include "metagame/community/community_template.h"

#include "ads/bans/mrec_ban_while_active.h"
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "metagame/community/community_badge_controller.h"
#include "metagame/community/community_button.h"
#include "metagame/community/community_request_view.h"
#include "metagame/community/community_unlocked_panel.h"
#include "ui_toolkit/helpers/retry_button_animation_event_listener.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

constexpr Vector2 AskButtonSize = {620, 150};

/// An animator whose "Show" pops the tooltip up for a moment.
Ref<Animator> PopUpTip(Ui::Node tip)
{
    // The animator sits on the parent, so it stays active when its clip switches the tip off.
    const auto animator = tip->Parent()->Add<Animator>();
    // The tip reaches full size at 0.25, holds until 2 and has shrunk to nothing at 2.2, when it
    // is switched off.
    animator->AddClip(AnimationClip("Show")
                          .Active(tip, {{0, true}, {2.2f, false}})
                          .Scale(tip, {{0, 0}, {0.25f, 1, Ease::OutBack}, {2, 1}, {2.2f, 0}}));
    return animator;
}

// Makes an empty row: the name, the picture and the bar get their real values in
// CommunityRequestView::Setup.
Ref<CommunityRequestView> BuildRequestRow(Ui::Node parent)
{
    const auto row = Kit::Panel(parent, Tone::Card).Named("RequestRow").Height(196);
    const auto avatar = Kit::Avatar(row, "avatars/duck", 124);
    const auto middle = row.Column({.spacing = 6}).Grow();
    const auto name = Kit::Body(middle, "", TextAlign::Left).Height(58);
    const auto bar = Kit::ProgressBar(middle, Tone::Danger, 54);

    const auto action = row.Child("Action").Size(300, 112);
    const Kit::ButtonOptions small = {.size = Kit::ButtonSize::Small};
    // The "+1" must agree with the single coin that CommunityRequestView::OnHelpButton grants.
    const auto help = Kit::PriceButton(action, "Help", Tone::Go, Localized("community_help", "Help"), "+1", small);
    const auto helped = Kit::Button(action, "Helped", Tone::Muted, Localized("community_helped", "Sent"),
                                    {.size = small.size, .icon = "glyphs/tick"});
    // Both buttons take the same place; UpdateView leaves only the one that fits UserResponded
    // active.
    help.At(Ui::Anchor::Center);
    helped.At(Ui::Anchor::Center);

    // The list would clip a tooltip, so the tip covers the row's middle instead.
    const auto tip = middle.Image(Kit::Frames::Well(Kit::Palette::Navy, 28)).IgnoreLayout().Fill().NoTaps().Hidden();
    Kit::Label(tip, Localized("community_already_helped", "You have already helped this player"), {.size = 38})
        .Fill(12);
    return row.Add<CommunityRequestView>({
        .avatar = avatar.picture,
        .username = name,
        .percentageText = bar.label,
        .fillerImage = bar.fill,
        .helpButton = help,
        .helpDisabledButton = helped,
        .coinSpawn = action,
        .animator = PopUpTip(tip),
    });
}

// Builds what the player sees while no request of theirs is open: a button to ask, or a muted one
// in the same place. The muted button still takes taps, because a tap brings up the tip that gives
// the reason.
CommunityViewController::AskPanel BuildAskPanel(Ui::Node slot)
{
    const auto root = slot.Child("NotWaitingForLives");
    const Kit::Text askText = Localized("community_ask", "Ask for lives");
    const auto canAsk =
        Kit::Button(root, "AskForLives", Tone::Go, askText, {.size = AskButtonSize, .icon = "icons/heart"});
    const auto cannotAsk = Kit::Button(root, "CannotAsk", Tone::Muted, "", {.size = AskButtonSize});
    canAsk.At(Ui::Anchor::Center);
    cannotAsk.At(Ui::Anchor::Center);

    // The muted face holds two layouts in one place: the plain text when the lives or the bank are
    // full, and the stopwatch with the countdown during the wait.
    const Ui::Insets onFace = {40, 40, 12, 34};
    const auto noTime = Kit::Title(cannotAsk.face, askText, Tone::Muted, 60).Fill(onFace);
    const auto withTime = cannotAsk.face.Row({.spacing = 16}).Fill(onFace);
    Kit::Icon(withTime, "icons/stopwatch", 80);

    // Each call adds a separate "Tip" child, so PopUpTip's three animators do not share a parent.
    const auto tooltip = [&](const Kit::Text& text) {
        return Kit::Tooltip(cannotAsk.Child("Tip"), text, Ui::Edge::Bottom, 700);
    };
    const auto cooldown = tooltip(Localized("community_tip_cooldown", "You can ask again in"));
    return {
        .notWaitingForLives = root,
        .canAskButton = canAsk,
        .canNotAskButton = cannotAsk,
        .canNotAskNoTime = noTime,
        .canNotAskWithTime = withTime,
        .timeRemaining = Kit::Title(withTime, "", Tone::Muted, 60).Width(380),
        .timeRemainingMessage = Kit::Heading(cooldown, "").Height(70),
        .livesFullTip = PopUpTip(tooltip(Localized("dez_full_lives_description", "Your lives are full!"))),
        .livesBankFullTip =
            PopUpTip(tooltip(Localized("community_tip_bank_full", "Use some of your free lives first"))),
        .cooldownTip = PopUpTip(cooldown),
    };
}

// Starts hidden; RefreshUserRequestView shows it in place of the ask panel once the player's
// request is open.
CommunityViewController::WaitingPanel BuildWaitingPanel(Ui::Node slot)
{
    const auto row = Kit::Panel(slot, Tone::Event).Named("WaitingForLives").Fill().Hidden();
    Kit::Icon(row, "icons/heart", 120);
    const auto middle = row.Column({.spacing = 6}).Grow();
    const auto title = Localized("community_waiting", "Your request");
    Kit::Label(middle, title, {.outline = Kit::ShadesOf(Tone::Event).edge, .align = TextAlign::Left}).Height(60);
    const auto bar = Kit::ProgressBar(middle, Tone::Danger, 54);
    return {
        .waitingForLives = row,
        .timeRemainingWaiting = Kit::Pill(row, "", {.icon = "icons/stopwatch", .size = {340, 76}}).label,
        .percentage = bar.label,
        .filler = bar.fill,
    };
}

// Spreads over two places: the message covers the list in `body`, while the retry button takes the
// ask panel's slot.
CommunityViewController::NoInternetPanel BuildNoInternetPanel(Ui::Node body, Ui::Node slot)
{
    const auto root = body.Image(Kit::Frames::Well(Kit::Palette::Navy)).Named("NoInternet").Hidden();
    const auto message = root.Column({.spacing = 24, .padding = Ui::Insets::All(60)}).Fill();
    const auto icon = Kit::Icon(message, "glyphs/wifi", 220);
    Kit::Label(message, Localized("community_offline_title", "No connection"), {.size = 68});
    Kit::Label(message,
               Localized("community_offline_text", "Connect to the internet to swap lives with other players."));

    const auto holder = slot.Child("RetryHolder").Hidden();
    const auto retry = Kit::Button(holder, "CommunityRetry", Tone::Calm, Localized("community_retry", "Try again"),
                                   {.size = AskButtonSize});
    retry.At(Ui::Anchor::Center);

    const auto listener = root.Add<RetryButtonAnimationEventListener>(Ref<Ui::Button>(retry));
    const auto animator = root.Add<Animator>();
    // SetupNoInternet disables the retry button and triggers this clip, whose event at 1 enables
    // it again. Without that event the button would stay disabled.
    animator->AddClip(AnimationClip("Show")
                          .Rotation(icon, {{0, 0}, {0.15f, 12}, {0.4f, -12}, {0.65f, 6}, {0.8f, 0}})
                          .At(1, [listener] { listener->EnableRetryButton(); }));
    return {.noInernetCointainer = root,
            .retryButtonContainer = holder,
            .retryButton = retry,
            .noInternetAnimator = animator};
}

}

// Builds the page under the locked parent. CommunityViewController::UpdateViewStatus moves it to
// the unlocked one when the level is reached, so both parents must exist from the start.
Ref<CommunityViewController> BuildCommunityPage(Ui::Node content, Ref<LiveRequestController> requestSystem,
                                                Ref<CommunityBadgeController> badge,
                                                Ref<CommunityViewLayoutController> layout)
{
    // Transparent and closed to taps rather than inactive, so the page's controller keeps running
    // while it is locked.
    const auto locked = content.Child("Locked").Opacity(0).NoTaps();
    const auto unlocked = content.Child("Unlocked");
    const auto page = locked.Column({.spacing = 16, .padding = {40, 40, 24, 56}}).Named("Community").Fill();
    Kit::Banner(page, Localized("community_title", "Community"));
    const auto body = page.Child("Body").Grow();
    const auto list = Kit::ScrollList(body, {}, 8);
    const auto slot = page.Child("OwnRequest").Height(200);
    // The initializers run in the order written, so the slot's children are added as ask, waiting,
    // retry.
    return page.Add<CommunityViewController>({
        .lockedParent = locked,
        .unlockedParent = unlocked,
        .requestSystem = std::move(requestSystem),
        .badgeController = std::move(badge),
        .communityViewLayoutController = std::move(layout),
        .requestsParent = list.content,
        .requestTemplate = BuildRequestRow,
        .ask = BuildAskPanel(slot),
        .waiting = BuildWaitingPanel(slot),
        .offline = BuildNoInternetPanel(body, slot),
    });
}

// The controller goes on the tab and not on the badge, which it hides and shows. The "0" is a
// placeholder until the first ChangeAmount.
Ref<CommunityBadgeController> BuildCommunityBadge(Ui::Node tab)
{
    const auto badge = Kit::Badge(tab, "0", Tone::Danger, 60);
    badge.CenterAt(Ui::Anchor::Top, {76, -30}).Hidden();
    return tab.Add<CommunityBadgeController>({.badgeHolder = badge, .amount = badge.label});
}

// Stretches a button over the whole tab, outside its layout, so that taps reach CommunityButton
// and not the toggle. `tab` is wired as that toggle and must have one.
Ref<CommunityButton> BuildCommunityButton(Ui::Node tab, Ui::Node icon)
{
    const auto button = Kit::BareButton(tab, "CommunityButton", {}).IgnoreLayout().Fill();
    const auto tooltip = Kit::Tooltip(button, "", Ui::Edge::Bottom, 640);
    return button.Add<CommunityButton>({
        .button = button,
        .toggle = tab,
        .communityImage = icon,
        .communityToolkit = tooltip,
        .unlockLevelText = tooltip.label,
    });
}

// Puts the controller on the dialog's root and hides only the window, so the component can
// register for the popup queue while nothing is shown.
Ref<CommunityUnlockedPanel> BuildCommunityUnlockedPanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "CommunityUnlockedPanel", Localized("community_title", "Community"));
    dialog.window.Hidden().With<MrecBanWhileActive>("CommunityUnlockedPanel");
    const auto well = Kit::Well(dialog.body);
    Kit::Glow(well);
    const auto crowd = well.Row({.spacing = 30});
    Kit::Avatar(crowd, "avatars/fox", 170);
    Kit::Icon(crowd, "icons/heart", 240);
    Kit::Avatar(crowd, "avatars/panda", 170);
    Kit::Heading(dialog.body, Localized("community_unlocked_title", "The community is open!"));
    Kit::Body(dialog.body,
              Localized("community_unlocked_text", "Ask for free lives, and earn coins by helping others."));
    // Created after the texts, so the button comes last in the body.
    return dialog.root.Add<CommunityUnlockedPanel>({
        .panel = DialogPanel(dialog),
        .openCommunityButton =
            Kit::Button(dialog.body, "Continue", Tone::Go, Localized("community_unlocked_continue", "Great!")),
        .closeButton = dialog.close,
    });
}

}
