/*
 * Builds the node tree of the booster panel and hands the parts to the BoosterPanel component
 * through its wiring. BuildBoosterPanel makes the dialog first, then fills the card and the
 * footer, using a helper for the streak box, the tutorial and the notch row. The helpers return or
 * wire the nodes that must change later. The toggles are given to both the panel and the tutorial,
 * so the two act on the same component.
 */
#include "scenes/boosters/booster_panel.h"

#include "ads/bans/mrec_ban_while_active.h"
#include "challenges/weekly/weekly_challenge_progress_notch.h"
#include "events/car_race/car_race_footer.h"
#include "events/car_race/car_race_templates.h"
#include "events/gem_challenge/gem_challenge_progress_notch.h"
#include "events/river/river_adventure_footer.h"
#include "events/river/river_templates.h"
#include "kit/kit.h"
#include "level_hud/tutorial/tutorial_booster_arrow.h"
#include "metagame/goods/constants_dez.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/boosters/booster_toggles.h"
#include "scenes/boosters/booster_tutorial.h"
#include "scenes/play_button/level_badge_view.h"
#include "scenes/streak/winning_streak_level_view.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

// Equals FullStreak, by which the panel divides the streak to fill the bar. If only one of them
// changed, the bar would no longer be full at the last level view.
constexpr int StreakLevels = 3;

// The parts of the streak box that the panel needs after building: the root to switch it on and
// off, the bar's fill, the info button, and the level views that each Show sets up.
struct StreakParts
{
    Ui::Node root;
    Ui::Node fill = {};
    Ui::Node info = {};
    std::vector<Ref<WinningStreakLevelView>> levels = {};
};

StreakParts BuildStreak(Ui::Node body)
{
    StreakParts streak = {.root = Kit::Well(body).Named("WinningStreak")};
    Kit::Body(streak.root, Localized("booster_panel_streak", "Winning streak"));
    streak.info = Kit::RoundButton(streak.root, "StreakInfo", Tone::Calm, "glyphs/info", 84);
    // Without IgnoreLayout the button would take a place of its own in the column instead of
    // sitting in the corner.
    streak.info.IgnoreLayout().At(Anchor::TopRight, {-18, -16});

    const Ui::Node levels = streak.root.Row({.spacing = 16, .expand = true});
    // Levels are counted from 0 here, so the three views get 0, 1 and 2.
    for (int level = 0; level < StreakLevels; ++level)
        streak.levels.push_back(BuildWinningStreakLevelView(levels, level));
    streak.fill = Kit::ProgressBar(streak.root, Tone::Gold, 48).fill;
    return streak;
}

Ref<BoosterTutorial> BuildTutorial(Ui::Node parent, Ref<BoosterToggles> toggles)
{
    const Ui::Node root = parent.Child("BoosterTutorial");
    // Hidden and fully clear at first: the tutorial activates it and then fades it in, so it must
    // not start dark.
    const Ui::Node dark = root.Block(Kit::Palette::Dim.WithAlpha(0)).Named("BoosterTutorialDim").Hidden();
    // Created after the dark layer so that a toggle moved into it lies above the dark and stays
    // visible.
    const Ui::Node highlight = root.Child("Highlight");
    // The message position is a node of size 0 that only marks a place; the tutorial reads nothing
    // but its y.
    return root.Add<BoosterTutorial>({
        .boosterToggles = std::move(toggles),
        .tutorialBlackBackground = dark,
        .tutorialBoosterArrow = BuildTutorialBoosterArrow(root),
        .highlightParent = highlight,
        .rectMessagePosition = root.Child("MessagePosition").Size(0).CenterAt(Anchor::Center, {0, 520}),
        .booster1Id = {ConstantsDEZ::BOOSTER1_KEY},
        .booster2Id = {ConstantsDEZ::BOOSTER2_KEY},
    });
}

// The notches hang from the card's lower rim, so that they read as the dialog's own and leave the screen's footer to
// the dim. The gap keeps the row from rising into the card while no notch shows.
Ui::Node BuildNotchRow(Ui::Node footer)
{
    // Used twice, as the negative padding that lifts the row and as the holder's height, so the
    // two stay equal when the value changes.
    constexpr float OnTheCard = 80;
    const Ui::Node holder = footer.Row({.padding = {.top = -OnTheCard}}).Named("ChallengeNotches");
    holder.Gap(0).Height(OnTheCard);
    return holder.Row({.spacing = 30});
}

}

Ref<BoosterPanel> BuildBoosterPanel(Ui::Node parent)
{
    // The title is a blank because Show writes the level number into it, through the
    // LocalizedRichText added to it below.
    const auto dialog = Kit::Dialog(parent, "BoosterPanel", " ", {.popIn = false});
    // A popup over the results can open it, and the results' ad would cover its play button.
    dialog.window.Hidden().With<MrecBanWhileActive>("BoosterPanel");
    const auto badge = BuildLevelBadge(dialog.card);
    // Taken out of the card's layout, so the badge can sit at the top edge without pushing the
    // content down.
    Ui::Node(badge).IgnoreLayout().CenterAt(Anchor::Top, {0, -84});

    const StreakParts streak = BuildStreak(dialog.body);
    const Ui::Node boosters = Kit::Well(dialog.body);
    Kit::Body(boosters, Localized("booster_panel_select", "Pick your boosters"));
    const auto toggles = BuildBoosterToggles(boosters);
    const auto play = Kit::Button(dialog.body, "BoosterPlayButton", Tone::Go, Localized("booster_panel_play", "Play"),
                                  {.size = Kit::ButtonSize::Large});

    const Ui::Node notches = BuildNotchRow(dialog.footer);
    // Entries in braces are evaluated from top to bottom, so the notches and footers are built
    // before the tutorial. The tutorial thus comes last under the dialog's root, after all that it
    // has to darken.
    return dialog.root.Add<BoosterPanel>({
        .panel = DialogPanel(dialog),
        .winningStreakParent = streak.root,
        .winningStreakFillBar = streak.fill,
        .streakLevelViews = streak.levels,
        .levelIndexText = dialog.title.Add<LocalizedRichText>(),
        .boosterToggles = toggles,
        .playButton = play,
        .closeButton = dialog.close,
        .infoButton = streak.info,
        .levelBadge = badge,
        .challengeProgressNotches = {BuildWeeklyProgressNotch(notches), BuildGemProgressNotch(notches)},
        .eventFooters = {BuildCarRaceFooter(dialog.footer), BuildRiverAdventureFooter(dialog.footer)},
        .tutorial = BuildTutorial(dialog.root, toggles),
    });
}

}
