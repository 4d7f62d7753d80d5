/*
 * Puts together the daily reward's objects: one of two machines, its panels and rows, the record
 * and the controller. BuildDailyReward reads the settings and picks the machine. Each machine
 * builder lays out its dialog and rows, lets PanelsAround make the wiring that both kinds share,
 * then adds the rows and its own parts to it. The order of the rows matters, because a machine
 * uses a row's index to find its gifts in the settings.
 */
#include "challenges/daily/daily_reward_templates.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/daily/daily_reward_content.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_dev_menu.h"
#include "challenges/daily/daily_reward_machine.h"
#include "challenges/daily/daily_reward_machine_rewarded_video.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/daily/daily_reward_video_not_found_controller.h"
#include "challenges/daily/daily_reward_views.h"
#include "challenges/daily/daily_reward_with_rewarded_video.h"
#include "challenges/daily/daily_rewards_button.h"
#include "metagame/config/game_configuration.h"
#include "scenes/home/home_screen_panel.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

/// The rewarded-video machine offers this many rows a day, from the first of the settings.
constexpr int VideoRows = 4;
// Must agree with the cycle length that DailyRewardMachine uses to work out today's row.
constexpr int DaysInCycle = 7;

Kit::Text PanelTitle()
{
    return Localized("dez_daily_gift_title", "Daily gifts");
}

// The strip that a machine shows once the day is claimed. Its two labels are kept apart so that
// each can be given its text separately.
struct NextReward
{
    Ui::Node holder;
    Ui::Node caption;
    Ui::Node time;
};

NextReward BuildNextReward(Ui::Node parent)
{
    const auto holder =
        parent.Image(Kit::Frames::Pill(84)).Named("DailyNextReward").Size(600, 84).AsRow({.spacing = 12});
    Kit::Icon(holder, "icons/stopwatch", 60);
    // Both labels start empty and are handed on through the wiring, as their text is not known
    // while building.
    const auto caption = Kit::Label(holder, "", {.size = 42, .wrap = false}).Height(70);
    const auto time = Kit::Label(holder, "", {.size = 42, .wrap = false}).Named("DailyNextTime").Height(70);
    return {holder, caption, time};
}

/// A gift and a word, and the button that ends it.
template <class Panel>
Ref<Panel> BuildNotice(Ui::Node parent, std::string name, const Kit::Text& text)
{
    auto dialog = ChallengeDialog(parent, std::move(name), PanelTitle());
    Kit::Icon(Kit::Well(dialog.body), "icons/gift", 260);
    Kit::Body(dialog.body, text);
    // The button has to be in the parts before they are passed to the panel on the next line, or
    // the panel would be made without it.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "DailyContinue");
    return dialog.root.Add<Panel>(dialog.parts);
}

// Makes the wiring common to both machines. The two notices hang under the machine, while the test
// menu goes on the home screen. The rows are left empty here, and each caller must fill them in
// before it adds its machine.
ADailyRewardMachine::Wiring PanelsAround(Ui::Node machine, const ChallengeDialogParts& dialog, Ui::Node home,
                                         const NextReward& next)
{
    return {
        .activatorPanel = BuildNotice<DailyRewardViewActivator>(
            machine, "DailyActivator",
            Localized("dez_daily_gift_intro", "A gift waits for you every day. Come back tomorrow!")),
        .mainPanel = dialog.root.Add<DailyRewardViewMain>(dialog.parts),
        .endedPanel = BuildNotice<DailyRewardViewEnded>(
            machine, "DailyEnded",
            Localized("dez_daily_gift_ended", "Today's gifts are gone. New ones come at midnight!")),
        .devMenu = BuildDailyRewardDevMenu(home),
        .nextRewardHolder = next.holder,
        .nextRewardTimeText = next.caption,
        .actualTimeText = next.time,
        .dailyRewardContents = {},
    };
}

// Takes the number of gifts in each day from the settings, so these must list at least seven days:
// GetDayStreakReward throws on a missing one.
Ref<ADailyRewardMachine> BuildPlainMachine(Ui::Node parent, Ui::Node home, const DailyRewardProperties& properties)
{
    const auto machine = parent.Child("DailyRewardMachine");
    const auto dialog = ChallengeDialog(machine, "DailyRewardPanel", PanelTitle());
    // Six days fill two lines of three. Two cells of 300 and one gap of 20 make the height of 620.
    const auto week = dialog.body.Grid({.cell = {280, 300}, .spacing = {20, 20}, .columns = 3}).Height(620);
    std::vector<Ref<ADailyReward>> rows;
    for (int day = 0; day < DaysInCycle - 1; ++day)
        rows.push_back(
            BuildDailyRewardContent(week, static_cast<int>(properties.GetDayStreakReward(day).size()), false));
    // The seventh day stands outside the grid, below it, and is built with the flag that the other
    // six do not get. It is pushed last, so its index is 6.
    rows.push_back(BuildDailyRewardContent(
        dialog.body, static_cast<int>(properties.GetDayStreakReward(DaysInCycle - 1).size()), true));

    const auto claim = Kit::Button(dialog.body, "ClaimDailyGift", Tone::Go, Localized("dez_daily_gift_claim", "Claim"));
    const auto claimed = Kit::Body(dialog.body, Localized("dez_daily_gift_claimed", "Come back tomorrow for more!"));
    const NextReward next = BuildNextReward(dialog.body);

    ADailyRewardMachine::Wiring wiring = PanelsAround(machine, dialog, home, next);
    wiring.dailyRewardContents = std::move(rows);
    return machine.Add<DailyRewardMachine>({
        .machine = std::move(wiring),
        .alreadyClaimedText = claimed,
        .claimButton = claim,
    });
}

Ref<ADailyRewardMachine> BuildRewardedVideoMachine(Ui::Node parent, Ui::Node home,
                                                   const DailyRewardProperties& properties)
{
    const auto machine = parent.Child("DailyRewardMachine");
    const auto dialog = ChallengeDialog(machine, "DailyRewardPanel", PanelTitle());
    Kit::Caption(dialog.body, Localized("dez_daily_gift_video_intro",
                                        "The first gift is free. Watch a video for each of the others!"));
    const auto column = dialog.body.Column({.spacing = 18});
    std::vector<Ref<ADailyReward>> rows;
    // Settings with seven entries give four rows and settings with three give three, so no row is
    // built without gifts to look up.
    const int count = std::min(VideoRows, static_cast<int>(properties.dailyRewards.size()));
    // Row 0 alone gets the flag, as the first gift is the free one.
    for (int row = 0; row < count; ++row)
        rows.push_back(BuildDailyRewardWithRewardedVideo(column, row == 0));
    const NextReward next = BuildNextReward(dialog.body);
    // The layer for the rising gifts lies in the window but outside its layout, so it shifts
    // nothing there, and it takes no taps, so the rows beneath can still be pressed.
    const auto layer =
        dialog.window.Image({}, Color::White().WithAlpha(0)).Named("DailyClaimedRewards").IgnoreLayout().NoTaps();

    ADailyRewardMachine::Wiring wiring = PanelsAround(machine, dialog, home, next);
    wiring.dailyRewardContents = std::move(rows);
    return machine.Add<DailyRewardMachineRewardedVideo>({
        .machine = std::move(wiring),
        .contentsVerticalGroup = column,
        .claimedRewardsAnimationParent = layer,
    });
}

}

// The controller is added last, because its wiring needs the record, the machine and the popup for
// a missing video to exist already.
Ref<BaseChallengeController> BuildDailyReward(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().dailyProperties.As<DailyRewardProperties>();
    // The home and results screens use the same button builder, so a change to it shows on both.
    properties->homeButtonTemplate = BuildDailyRewardsButton;
    properties->resultsButtonTemplate = BuildDailyRewardsButton;

    const auto root = canvas.Child("DailyReward");
    const Ui::Node homeNode = home;
    // Any kind other than Plain gets the rewarded-video machine, which is also the default in the
    // settings.
    const auto machine = properties->dailyRewardMachine == DailyRewardMachineKind::Plain
                             ? BuildPlainMachine(root, homeNode, *properties)
                             : BuildRewardedVideoMachine(root, homeNode, *properties);
    return root.Add<DailyRewardController>({
        .dataManager = root.Add<DailyRewardDataManager>(),
        .machine = machine,
        .notFoundPopupController = BuildDailyRewardVideoNotFound(root),
    });
}

}
