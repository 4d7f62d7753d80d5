/*
 * Checks the badges of unlimited boosters and of the streak, along with the crown on the play
 * button. Badges and the info card are built on a test canvas, outside the screens that normally
 * hold them, and are fed by the state of the running game. UpdateState decides whether a badge is
 * in sight, while the countdown and the crown move on with time and with the home screen's own
 * updates.
 */
#include "home_test.h"

#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "metagame/streak/winning_streak_controller.h"
#include "scenes/play_button/crown_animation.h"
#include "scenes/unlimited/results_streak_limited_time_reward_view.h"
#include "scenes/unlimited/unlimited_pre_game_booster_info_panel.h"
#include "scenes/unlimited/unlimited_templates.h"

namespace Tumbletile
{
namespace
{

using UnlimitedBadgesTest = HomeTest;

TEST_F(UnlimitedBadgesTest, ABoosterBadgeAndItsCardCountDownTogether)
{
    LaunchAtHome(12);
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::BOOSTER1_KEY, TimeSpan::FromSeconds(50));
    const Ui::Node canvas = Kit::Canvas("Test", Kit::Layer::Popups);
    const auto badge = Instantiate(BuildUnlimitedBoosterBadge, canvas, "BoosterBadge", ConstantsDEZ::BOOSTER1_KEY);
    const auto card = Instantiate(BuildUnlimitedBoosterInfoPanel, canvas);
    card->Initialize(canvas);
    badge->UpdateState(true);
    // Fifty seconds were granted, so "45s" comes up about five seconds later.
    Until("45s");

    card->Show("dez_pregame_booster1_title", "", "dez_pregame_booster1_description", "", badge->Icon(), badge->Timer());
    // The badge is hidden but its timer, which the card was given, has to go on: "40s" can now
    // come from the card alone.
    badge->UpdateState(false);
    Until("40s");
    EXPECT_FALSE(Shows("BoosterBadge"));
    Tap("Close");
    Gone("BoosterInfoCard");
}

TEST_F(UnlimitedBadgesTest, ACompletedTierCrownsThePlayButtonOnceAndKeepsItsBadge)
{
    LaunchAtHome(20);
    const auto badge = Instantiate(BuildUnlimitedStreakBadge, Kit::Canvas("Test", Kit::Layer::Popups));
    badge->UpdateState(false);
    EXPECT_FALSE(Shows("StreakBadge"));

    WinningStreakController& streak = Hub().GetWinningStreakController();
    // Ten wins are the limit, so that a streak which never completes a tier fails the checks below
    // and does not hang the test.
    for (int win = 0; win < 10 && streak.CurrentWinningStreak() == 0; ++win)
        streak.IncreaseStreak();
    Home().UpdateViewsWithLevelInformation();
    EXPECT_FALSE(Shows("Crown")) << "it has yet to fly in";
    Home().OnHourChange({});
    GoHome();
    EXPECT_TRUE(Shows("Crown"));
    // Without a crown the answer is the zero vector, and two such answers would be equal;
    // Shows("Crown") is therefore asked before the places are compared.
    const auto crownPlace = [] {
        for (const auto& piece : World::FindAll<CrownAnimation>())
            if (piece->Owner()->Name() == "Crown")
                return piece->Owner()->Position();
        return Vector3();
    };
    const Vector3 atRest = crownPlace();
    // The first round repeats just the hour change, the second refreshes the views before it;
    // neither may send the crown flying again.
    for (const bool shownAgain : {false, true})
    {
        if (shownAgain)
            Home().UpdateViewsWithLevelInformation();
        EXPECT_TRUE(Shows("Crown"));
        Home().OnHourChange({});
        RunSeconds(0.2);
        EXPECT_EQ(crownPlace(), atRest) << "a crown that has flown in stays at rest " << shownAgain;
        GoHome();
    }

    // The same call hid the badge at the start of the test; with a tier completed it leaves the
    // badge in sight.
    badge->UpdateState(false);
    EXPECT_TRUE(Shows("StreakBadge"));
    Skip(3600);
    RunSeconds(2);
    streak.ResetStreak();
    EXPECT_FALSE(Shows("StreakBadge"));
}

TEST_F(UnlimitedBadgesTest, ThePlainStreakShowsNoBadge)
{
    Options().launch.config = GameConfig::Ad;
    LaunchAtHome(20);
    const auto badge = Instantiate(BuildUnlimitedStreakBadge, Kit::Canvas("Test", Kit::Layer::Popups));
    WinningStreakController& streak = Hub().GetWinningStreakController();
    for (int win = 0; win < 5; ++win)
        streak.IncreaseStreak();
    // Under this configuration five wins earn no unlimited state that would bring the badge up.
    badge->UpdateState(Hub().GetUnlimitedStateOf(ConstantsDEZ::WINNING_STREAK_KEY));
    RunSeconds(1);
    EXPECT_FALSE(Shows("StreakBadge"));
}

}
}
