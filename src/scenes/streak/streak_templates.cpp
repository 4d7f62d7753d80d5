/*
 * Builds the node trees of the streak popups, the banner and the page, and wires their parts into
 * the components that drive them. Small helpers make the shared pieces: item rows, tier views, a
 * progress bar between two tiers and a timer pill. Dialogs and banner start with their visible
 * part hidden under a root that holds the component and the event listener. Nodes are often
 * created inside the wiring's braces, which are evaluated from top to bottom, so the sequence of
 * fields also decides the sequence of siblings on screen.
 */
#include "scenes/streak/streak_templates.h"

#include "ads/bans/mrec_ban_while_active.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/events/meta_game_events.h"
#include "scenes/streak/winning_streak_tier_info_debug.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

// The number of views in each item row. SetupStreakItems looks up one collectable for each view,
// so this must not exceed the number of streak collectables in the database.
constexpr int StreakCollectableKinds = 2;
// Steps are numbered 0 to 2 and stand for streaks of 1 to 3.
constexpr int PlainStreakSteps = 3;

/// The amounts of smaller items are enlarged to the size that they have on this one.
constexpr float LegibleItemSize = 150;

Kit::Text GiftTitle()
{
    return Localized("dez_streak_activation_popup_title", "STREAK GIFT");
}

/// These open over the results, whose ad would cover their buttons.
Kit::DialogParts StreakDialog(Ui::Node parent, const std::string& name, const Kit::Text& title)
{
    const auto dialog = Kit::Dialog(parent, name, title, {.tone = Tone::Event});
    // Only the window is hidden. The root stays as it is, because the component and its listener
    // are attached there.
    dialog.window.Hidden().With<MrecBanWhileActive>(name);
    return dialog;
}

// Creates the views empty; their icons and amounts arrive with SetupStreakItems.
StreakItems ItemViews(Ui::Node row, float size)
{
    StreakItems items;
    for (int kind = 0; kind < StreakCollectableKinds; ++kind)
    {
        const auto item = Kit::Item(row, {}, "", size);
        // At size 96 the amount is scaled by 150 / 96, about 1.56. At 170 the quotient is below 1,
        // and max keeps the scale at 1.
        item.amount.Scale(std::max(1.0f, LegibleItemSize / size));
        items.push_back(item.Add<ItemAmountIconStreakView>({.iconImage = item.icon, .amountText = item.amount}));
    }
    return items;
}

/// A crown over its collectables.
Ref<WinningStreakLevelViewDynamic> SmallTierView(Ui::Node parent)
{
    const auto column = parent.Column().Size(200, 220);
    return column.Add<WinningStreakLevelViewDynamic>({
        .crownImage = Kit::Icon(column, {}, 116),
        .streakItems = ItemViews(column.Row({.spacing = 4}), 96),
    });
}

/// A shining crown beside its collectables.
Ref<WinningStreakLevelViewDynamic> LargeTierView(Ui::Node well)
{
    Kit::Glow(well);
    const auto row = well.Row({.spacing = 24});
    return row.Add<WinningStreakLevelViewDynamic>({
        .crownImage = Kit::Icon(row, {}, 260),
        .streakItems = ItemViews(row, 170),
    });
}

// Lays out the previous tier, the bar and the next tier from first to last.
TierProgressView TierProgress(Ui::Node row)
{
    // Created ahead of the bar, since siblings stand in the order of their creation. The next tier
    // is created last, inside the braces.
    const auto previous = SmallTierView(row);
    const auto bar = Kit::ProgressBar(row, Tone::Gold, 76);
    return {
        .previousTierStreakView = previous,
        .winningStreakPanelFillBar = bar.fill,
        .streakLevelTextProgress = bar.label,
        .nextTierStreakView = SmallTierView(row),
    };
}

// Returns the pill's label and not the pill, because callers only write the time into it.
Ui::Node TimerPill(Ui::Node parent)
{
    return Kit::Pill(parent, "", {.icon = "icons/stopwatch", .size = {320, 84}}).label;
}

// Handed to the info panel as a function, so nothing is built until the panel calls it.
Ref<WinningStreakTierInfoDebug> BuildInfoDebug(Ui::Node parent)
{
    const auto root = parent.Column({.spacing = 12});
    // Stands outside the section that is wired as the debug view, so the button does not vanish
    // when that section is hidden.
    const auto reveal = Kit::Plain::Button(root, "StreakDebug", "DEV").Width(160);
    const auto buttons = Kit::Plain::Section(root, "Streak");
    const auto timer = Kit::Plain::Row(buttons);
    const auto resets = Kit::Plain::Row(buttons);
    return root.Add<WinningStreakTierInfoDebug>({
        .revealButton = reveal,
        .debugViewParent = buttons,
        .debugSetTimerTo0 = Kit::Plain::Button(timer, "EndStreakTimer", "End the timer"),
        .debugDecreaseTimerBy5Mins = Kit::Plain::Button(timer, "ShortenStreakTimer", "Timer -5 min"),
        .debugResetCurrentProgress = Kit::Plain::Button(resets, "ResetStreakProgress", "Reset wins"),
        .debugResetAll = Kit::Plain::Button(resets, "ResetStreak", "Reset all"),
        .debugResetIncludingActivationPopup = Kit::Plain::Button(resets, "ResetStreakAndPopup", "All and popup"),
    });
}

// The plain panel, the activation panel and the banner all listen to this one event.
// AnswersRequest decides in each of them whether it joins the queue.
template <class Popup>
Ref<Popup> QueuedOnRequest(Ref<Popup> popup)
{
    Listen(popup->Owner(), MetaGameEvents::Get().openWinningStreakActivationPopup, popup, &Popup::SendMyselfToPopup);
    return popup;
}

}

Ref<WinningStreakLevelView> BuildWinningStreakLevelView(Ui::Node row, int streakLevel)
{
    // The background image and the component share this node, while the contents sit in a column
    // of their own. The view can thus switch the background off and fade the column separately.
    const auto step = row.Image(Kit::Frames::Well(Kit::Palette::Sunlight)).Size(240, 290);
    const auto column = step.Column().Fill(12);
    return step.Add<WinningStreakLevelView>({
        .streakLevel = streakLevel,
        .streakPanelBG = step,
        .streakPanelCrownCanvasGroup = column,
        .crownImage = Kit::Icon(column, {}, 150),
        .streakItems = ItemViews(column.Row({.spacing = 4}), 104),
    });
}

Ref<WinningStreakPanel> BuildWinningStreakPanel(Ui::Node parent)
{
    const auto title = Localized("streak_title", "Winning streak");
    const auto dialog = StreakDialog(parent, "WinningStreakPanel", title);
    const auto well = Kit::Well(dialog.body);
    // The row enters the well before the fill bar, which is created further down within the
    // wiring.
    const auto steps = well.Row({.spacing = 12});
    std::vector<Ref<WinningStreakLevelView>> views;
    for (int level = 0; level < PlainStreakSteps; ++level)
        views.push_back(BuildWinningStreakLevelView(steps, level));
    Kit::Body(dialog.body, Localized("streak_text", "Keep winning, and every level starts with more boosters!"));
    return QueuedOnRequest(dialog.root.Add<WinningStreakPanel>({
        .panel = DialogPanel(dialog),
        .streakLevelViews = views,
        .winningStreakPanelFillBar = Kit::ProgressBar(well).fill,
        .winningStreakContinueButton =
            Kit::Button(dialog.body, "Continue", Tone::Go, Localized("streak_continue", "Continue")),
        .winningStreakCloseButton = dialog.close,
    }));
}

// The large tier view and the timer go into the well, and the description and the play button
// follow it in the body.
Ref<WinningStreakTierActivationPanel> BuildWinningStreakTierActivationPanel(Ui::Node parent)
{
    const auto dialog = StreakDialog(parent, "WinningStreakActivationPanel", GiftTitle());
    const auto well = Kit::Well(dialog.body);
    return QueuedOnRequest(dialog.root.Add<WinningStreakTierActivationPanel>({
        .panel = DialogPanel(dialog),
        .firstTierView = LargeTierView(well),
        .timerText = TimerPill(well),
        .descriptionText = Kit::Body(dialog.body, ""),
        .playButton = Kit::Button(dialog.body, "StreakPlay", Tone::Go, Localized("streak_play", "Play")),
        .closeButton = dialog.close,
    }));
}

Ref<WinningStreakTierInfoPanel> BuildWinningStreakTierInfoPanel(Ui::Node parent)
{
    const auto dialog = StreakDialog(parent, "WinningStreakInfoPanel", GiftTitle());
    // The completed and the in-progress view are separate columns, so the panel can show one
    // without the other.
    const auto completed = dialog.body.Column({.spacing = 30});
    // Created ahead of the heading and the text to stand above them, though its crown and timer
    // are added only in the wiring below.
    const auto prize = Kit::Well(completed);
    Kit::Heading(completed, Localized("dez_streak_ultimate", "ULTIMATE STREAK"));
    Kit::Body(completed, Localized("streak_completed_text", "You have earned every gift. Enjoy it while it lasts!"));

    const auto inProgress = dialog.body.Column({.spacing = 30});
    const auto boosters = Kit::Well(dialog.body);
    // Keeps the label and timer of a running gift together, apart from the caption for no gift, so
    // that either can be shown alone.
    const auto running = boosters.Row({.spacing = 30});
    Kit::Body(running, Localized("streak_gift_active", "Gift active"));
    const auto panel = dialog.root.Add<WinningStreakTierInfoPanel>({
        .panel = DialogPanel(dialog),
        .closeButton = dialog.close,
        .completedView = completed,
        .lastTierView = LargeTierView(prize),
        .timeRemainingText = TimerPill(prize),
        .inProgressView = inProgress,
        .descriptionText = Kit::Body(inProgress, ""),
        .progress = TierProgress(Kit::WellRow(inProgress)),
        .activeBoostersView = boosters,
        .activeBoosterRunning = running,
        .activeBoosterTimeRemainingText = TimerPill(running),
        .noActiveBooster = Kit::Caption(boosters, Localized("streak_no_gift", "No gift is active")),
        .debugParent = dialog.footer,
        .debugTemplate = BuildInfoDebug,
    });
    // This panel has its own event and is opened through EnablePanel, not through the popup queue.
    Listen(dialog.root, MetaGameEvents::Get().openWinningStreakInfoPopup, panel,
           &WinningStreakTierInfoPanel::EnablePanel);
    return panel;
}

Ref<WinningStreakTopBannerPopup> BuildWinningStreakTopBanner(Ui::Node parent)
{
    const auto root = parent.Child("WinningStreakBanner").SortAt(Kit::OrderOf(Kit::Layer::Popups));
    // Hiding this child and not the root leaves the listener's node active.
    const auto view = root.Child("View").Hidden();
    const auto dim = Kit::Dim(view);
    // The card takes no taps, so that it does not block the skip button on the view behind it.
    const auto card = Kit::Card(Kit::SafeArea(view), Tone::Event).Width(1000).At(Ui::Anchor::Top, {0, -30}).NoTaps();

    // The start message and the progress column are two alternative contents of the same card.
    const auto starting = card.Row({.spacing = 30}).Named("StreakIsStarting");
    Kit::Icon(starting, "icons/flame", 170);
    Kit::Heading(starting, Localized("streak_starting", "Your winning streak starts now!")).Grow();

    const auto inProgress = card.Column({.spacing = 12}).Named("StreakInProgress");
    return QueuedOnRequest(root.Add<WinningStreakTopBannerPopup>({
        .view = view,
        .backgroundImage = dim,
        .backgroundButton = view.Button("SkipStreakBanner"),
        .rectTransform = card,
        .streakIsStartingParent = starting,
        .streakInProgressParent = inProgress,
        .streakInProgressTitleText = Kit::Heading(inProgress, ""),
        .progress = TierProgress(Kit::WellRow(inProgress)),
    }));
}

Ref<WinningStreakPage> BuildWinningStreakPage(Ui::Node parent)
{
    const auto page = parent.Child("WinningStreakPage");
    const auto row = page.Row({.spacing = 30}).Fill();
    // The row lays out the fixed-size child, and the crown inside it stays free to be shifted by
    // its vertical offset.
    const auto crown = Kit::Icon(row.Child("Crown").Size(220), {}, 220).At(Ui::Anchor::Center);
    // Sprites and offsets are read with the same index from 0 to 2, so both lists need three
    // entries in the same order.
    return page.Add<WinningStreakPage>({
        .streakCrown = crown,
        .streakCrownImages = {Sprite::Load("icons/crown_bronze"), Sprite::Load("icons/crown_silver"),
                              Sprite::Load("icons/crown")},
        .streakCrownsYOffsets = {0, 4, 8},
        .streakItems = ItemViews(row, 160),
    });
}

}
