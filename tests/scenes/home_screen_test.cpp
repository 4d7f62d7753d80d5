#include "home_test.h"

#include <optional>

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_show_button.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/rect_transform.h"
#include "kit/kit.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/timers/base_timer_controller.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "scenes/footer/footer_controller.h"
#include "scenes/home/countdown_texts.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/play_button/a_play_button.h"
#include "scenes/play_button/play_button_text.h"

#include <gmock/gmock.h>

namespace Tumbletile
{
namespace
{

/// Takes part in the opening sequence for as long as the test wishes.
class PatientButton : public Component, public IHomeSynchronousAnimation, public IHomeAutoRewardAnimation
{
public:
    // Until the test settles this, the opening sequence stays in its animation phase. Settled
    // beforehand, it lets the sequence pass straight through.
    TaskSource<> animation;
    int animations = 0;
    int rewards = 0;

    /// Unset, the reward is over at once.
    std::optional<TaskSource<>> reward;
    /// As a reward's flight does when it lands.
    bool rewardGivesInputBack = false;

    Task<> AnimateSynchronous() override
    {
        ++animations;
        // Hands out the source's task instead of awaiting it, so the count rises with each call,
        // whether or not the animation ever ends.
        return animation.GetTask();
    }

    Task<> AutoAnimateReward() override
    {
        ++rewards;
        // Happens before the wait below, so input is handed back while the sequence may still have
        // rewards to play.
        if (rewardGivesInputBack)
            DuriRadiDurozavEventsManager::Get()->OnEnableInput();
        if (reward)
            co_await reward->GetTask();
    }
};

class HomeScreenTest : public HomeTest
{
protected:
    static Ref<PatientButton> AddPatientButton(
        ChallengeHomeButtonPlacement placement = ChallengeHomeButtonPlacement::Left)
    {
        // Built through a template, the way AddButtonToHome takes its buttons; the returned
        // reference is what the test uses to steer the component.
        const Template<PatientButton> build = [](Ui::Node parent) {
            return parent.Child("Patient").Add<PatientButton>();
        };
        return Home().AddButtonToHome(build, placement);
    }

    // Asks the snapper under the home screen itself, so the answer does not depend on which tab
    // looks selected.
    static int CurrentPage() { return Home().Owner()->GetInChildren<Ui::PageSnapper>()->CurrentPage(); }

    /// The label of the home screen's play button.
    static const Ui::Label& PlayButtonCaption()
    {
        return *Home().Owner()->GetInChildren<PlayButtonText>()->Owner()->Get<Ui::Label>();
    }
};

TEST_F(HomeScreenTest, TheOpeningSequenceRunsOnceAtATimeWithTheInputOff)
{
    LaunchAtHome(4);
    const auto button = AddPatientButton();
    // Starts the opening sequence, which then hangs on the button's unsettled animation.
    Home().OnHourChange({});
    RunSeconds(3);
    // Both calls come while the sequence is still waiting. Had either started a second run, the
    // count of animations would be 2.
    Home().OnDayChange({});
    Home().DispatchAfterShowPanel().Forget();
    RunSeconds(1);
    EXPECT_EQ(button->animations, 1);
    // Rewards follow the animations, so none may have begun yet.
    EXPECT_EQ(button->rewards, 0);
    EXPECT_FALSE(Sight::TapPoint("SettingsButton"));

    button->animation.SetResult();
    GoHome();
    EXPECT_EQ(button->rewards, 1);
    EXPECT_TRUE(Sight::TapPoint("SettingsButton"));
}

TEST_F(HomeScreenTest, AFailedAnimationGivesTheInputBack)
{
    LaunchAtHome(4);
    const auto button = AddPatientButton();
    // The failure is in place before the sequence starts, so the button's animation is broken from
    // its first moment.
    button->animation.SetException(std::make_exception_ptr(InvalidOperationException("broken")));
    Home().OnHourChange({});
    RunUntil([] { return Home().IsIdle(); });
    // The failed animation skips the rewards, but the screen still becomes idle and takes the taps
    // that follow.
    EXPECT_EQ(button->rewards, 0);
    Tap("PlayButton");
    Until("BoosterPlayButton");
}

TEST_F(HomeScreenTest, AnAutomaticRewardThatGivesTheInputBackLeavesItOffForTheNext)
{
    LaunchAtHome(4);
    const auto first = AddPatientButton();
    first->animation.SetResult();
    first->rewardGivesInputBack = true;
    const auto second = AddPatientButton(ChallengeHomeButtonPlacement::Right);
    second->animation.SetResult();
    // An unsettled source makes the second reward last until the test ends it, while the first
    // reward is over at once.
    second->reward.emplace();
    Home().OnHourChange({});
    // The second reward has begun, so the first one has already given the input back. The settings
    // button must be out of reach all the same.
    RunUntil([&] { return second->rewards == 1; });
    EXPECT_FALSE(Sight::TapPoint("SettingsButton"));

    second->reward->SetResult();
    GoHome();
    EXPECT_TRUE(Sight::TapPoint("SettingsButton"));
}

TEST_F(HomeScreenTest, TheStreakIsAnnouncedAtHomeOnlyWhileItsLessonRuns)
{
    LaunchAtHome(4);
    RunSeconds(2);
    EXPECT_FALSE(Shows("WinningStreakActivationPanel"));

    // As when the game was left on the results of the level that unlocked the streak.
    Hub().GetWinningStreakController().StreakInfoTutorialStep()->isTutorialStepRunning = true;
    Home().OnHourChange({});
    Until("WinningStreakActivationPanel");
}

TEST_F(HomeScreenTest, WithoutAWeeklyBannerTheRestOfTheSequenceRuns)
{
    LaunchAtHome(4);
    // Whatever else takes the weekly place leaves the screen without a banner.
    const auto button = AddPatientButton(ChallengeHomeButtonPlacement::Weekly);
    button->animation.SetResult();
    Home().OnHourChange({});
    GoHome();
    EXPECT_EQ(button->animations, 1);
    EXPECT_EQ(button->rewards, 1);
}

TEST_F(HomeScreenTest, ItComesToRest)
{
    LaunchAtHome(4);
    RunSeconds(5);
    int changedFrames = 0;
    // Covers three seconds, frame by frame. The world's revision changes when something in it
    // does, so a frame with equal revisions before and after was at rest.
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame)
    {
        const auto before = World::Revision();
        RunFrames();
        changedFrames += World::Revision() != before ? 1 : 0;
    }
    // Leaves room for two changes a second; an animation that never stops would change nearly
    // every frame.
    EXPECT_LE(changedFrames, 6) << "only countdowns may tick";
}

TEST_F(HomeScreenTest, ThePlayButtonFollowsTheLevel)
{
    LaunchAtHome(4);
    Until("Level 4");
    Hub().DebugSetGlobalLevelIndex(5);
    // Changing the level index alone does not refresh the caption in this test; the views are told
    // explicitly.
    Home().UpdateViewsWithLevelInformation();
    EXPECT_EQ(PlayButtonCaption().Text(), "Level 5");
}

TEST_F(HomeScreenTest, ThePlayButtonsFallbackTextFollowsTheLevelToo)
{
    LaunchAtHome(4);
    // As in a language that lacks the caption: the button falls back on its template's text.
    PlayButtonCaption().Owner()->Get<LocalizedRichText>()->SetLocalizationKey("dez_play_button_untranslated");
    EXPECT_EQ(PlayButtonCaption().Text(), "Level 4");
    // Several levels in a row, because a fallback that has been filled in once must still be
    // replaceable: "Level 5" has to become "Level 6" and then "Level 12".
    for (const int level : {5, 6, 12})
    {
        Hub().DebugSetGlobalLevelIndex(level);
        Home().UpdateViewsWithLevelInformation();
        EXPECT_EQ(PlayButtonCaption().Text(), Format("Level {0}", level));
    }
}

TEST_F(HomeScreenTest, TheTopBarFollowsCoinsAndLives)
{
    LaunchAtHome(4);
    Until("Full");
    // The bubble lasts two seconds, and taps while it shows do not make it last longer.
    Tap("MoreLives");
    Until("Your lives are full!");
    RunSeconds(1);
    Tap("MoreLives");
    // By now 2.1 seconds have passed since the first tap but only 1.1 since the second. If the
    // second tap had restarted the two seconds, the bubble would still show.
    RunSeconds(1.1);
    EXPECT_FALSE(Shows("Your lives are full!"));

    SetAmount(ConstantsDEZ::COINS_KEY, 1234);
    Until("1234");
    SetAmount(ConstantsDEZ::LIVES_KEY, 3);
    Gone("Full");
    // Looks the label up by its object's name, since a text of "3" could stand anywhere on the
    // screen. Without such a label it returns an empty string and the comparison fails.
    const auto livesAmount = [] {
        for (const auto& label : World::FindAll<Ui::Label>())
        {
            if (label->Owner()->Name() == "LivesAmount")
                return label->Text();
        }
        return std::string();
    };
    EXPECT_EQ(livesAmount(), "3");
    // The label follows the refill countdown by itself.
    RunSeconds(2);
    // The expected text is worked out from the timer at this moment, so the test does not depend
    // on the length of a refill.
    Until(CountdownTexts::NextLife(Hub().LivesTimer()->TimeRemaining()));
    Tap("MoreLives");
    Until("LivesPanel");
    // A life more than a day away, as a long refill set by the game's maker makes it, shows its days in both places.
    Hub().LivesTimer()->IncreaseCurrentTimer(TimeSpan::FromDays(1));
    RunSeconds(2);
    // The popup has other texts besides the countdown, hence Contains; under the top bar's label
    // the countdown must be the only text.
    EXPECT_THAT(TextsUnder("LivesPanel"), testing::Contains("1d 0h"));
    EXPECT_THAT(TextsUnder("LivesTimer"), testing::ElementsAre("1d 0h"));
    Tap("Close");
    Gone("LivesPanel");

    // Unlimited lives count down on the label too.
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::LIVES_KEY, TimeSpan::FromSeconds(90));
    Until("UnlimitedLives");
    RunSeconds(2);
    Until(CountdownTexts::UnlimitedLives(Hub().UnlimitedLivesTimer()->TimeRemaining()));
    // Added to what is left of the 90 seconds, this gives a little over 51h 30m, that is 2 days
    // and 3 hours. The half hour keeps the text stable while time passes.
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::LIVES_KEY, TimeSpan::FromHours(51.5));
    Until("2d 3h");
    Tap("MoreLives");
    // With unlimited lives the tap brings a bubble instead of the popup.
    Until("You have unlimited lives!");
    EXPECT_FALSE(Shows("LivesPanel"));
}

TEST_F(HomeScreenTest, ThePopupOfLivesRefillsForCoinsAndLeadsToTheFreeLivesOfTheBank)
{
    LaunchAtHome(30);
    // One short of the full five, so that the tap opens the popup rather than the bubble about
    // full lives.
    SetAmount(ConstantsDEZ::LIVES_KEY, 4);
    Tap("MoreLives");
    Until("MrecAd");
    Tap("FreeLives");
    Gone("LivesPanel");
    RunSeconds(1);
    // Free lives are not given in the popup; its button closes it and turns to the page of the
    // lives bank, where the popup's ad must be gone too.
    EXPECT_EQ(CurrentPage(), FooterController::LivesBankPage);
    EXPECT_FALSE(Shows("MrecAd"));

    Tap("HomeTab");
    Tap("MoreLives");
    Tap("RefillLives");
    Until("Your lives are full!");
    EXPECT_EQ(Hub().LivesCount(), 5);
    Tap("Continue");
    Gone("LivesPanel");
}

TEST_F(HomeScreenTest, TabsAndSwipesAgreeAndOnlyTheLastCallbackRuns)
{
    LaunchAtHome(4);
    // Dragging to the right pulls in the page on the left, which is the lives bank.
    Drag({100, 480}, {480, 480});
    RunSeconds(1);
    EXPECT_EQ(CurrentPage(), FooterController::LivesBankPage);
    EXPECT_FALSE(Shows("PlayButton"));
    Tap("HomeTab");
    Until("PlayButton");

    Tap("LivesTab");
    RunSeconds(1);
    std::string calls;
    // Both calls are made while the lives page is open. The second callback replaces the first,
    // and neither runs inside the call: it waits for the return to the home page.
    FooterController::Get()->CloseStorePopup([&] { calls += "first"; });
    FooterController::Get()->CloseStorePopup([&] { calls += "second"; });
    EXPECT_EQ(calls, "");
    RunSeconds(2);
    EXPECT_EQ(calls, "second");
    EXPECT_EQ(CurrentPage(), FooterController::HomePage);
    // Moving between pages again must not bring the used callback back.
    Tap("LivesTab");
    RunSeconds(1);
    EXPECT_EQ(calls, "second") << "a callback runs once";
}

TEST_F(HomeScreenTest, AShrunkColumnGrowsBackWhenItsButtonsStopWantingToShowAndShrinksAgain)
{
    // The size has to be chosen before the launch, and the stored value is likewise written after
    // the data is opened but before the game starts.
    Options().launch.size = PixelSize{540, 960};
    OpenData();
    Prefs::SetInt(UserData::Data::GameDataCacheKey, 55);
    LaunchGame();
    // A week on, every event of the game runs and has its button, more than a short screen holds at full size.
    Skip(604800);
    GoHome();
    RunSeconds(3);
    const ButtonScreenManager& columns = *Home().HomeButtonScreenManager();
    // Either column may be the crowded one. If the left is at full size the right is taken, and
    // the assertion below stops the test when that one did not shrink either.
    const bool leftShrunk = columns.LeftSide()->Owner()->LocalScale().x < 0.999f;
    const Ref<Ui::RectTransform> column = leftShrunk ? columns.LeftSide() : columns.RightSide();
    const float fitted = column->Owner()->LocalScale().x;
    ASSERT_LT(fitted, 0.999f) << "no column had to shrink";
    // All but the first of the buttons that want to show stop wanting to.
    std::vector<Ref<ChallengeShowButton>> stopped;
    // The list may hold empty references, and buttons that do not want to show would not affect
    // the fit, so both are left out.
    for (const auto& button : leftShrunk ? columns.GetLeftSideButtons() : columns.GetRightSideButtons())
    {
        if (button && button->IShouldBeActiveNow())
            stopped.push_back(button);
    }
    // With at least two, erasing the first leaves one button in the column and at least one to
    // switch off.
    ASSERT_GE(stopped.size(), 2U);
    stopped.erase(stopped.begin());

    for (const auto& button : stopped)
        button->DisableOnScreen(false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(column->Owner()->LocalScale().x, 1) << "one button left";
    for (const auto& button : stopped)
        button->EnableOnScreen(false);
    RunSeconds(0.5f);
    // The same buttons have to lead to the same scale as before: shrinking starts from the full
    // size again and does not build on an earlier scale.
    EXPECT_FLOAT_EQ(column->Owner()->LocalScale().x, fitted) << "all of them back";
}

/// The home screen of a test device at a size of the screen.
class TestDeviceHomeTest : public HomeScreenTest, public testing::WithParamInterface<PixelSize>
{
};

TEST_P(TestDeviceHomeTest, TheTestersMenusAndPagesLeaveEveryButtonOfTheColumnsInReach)
{
    // The device is marked before the launch, as the game is started with the testers' tools on
    // it.
    SetDevice("test_device", "true");
    Options().launch.size = GetParam();
    OpenData();
    Prefs::SetInt(UserData::Data::GameDataCacheKey, 55);
    LaunchGame();
    // A week on, every event of the game runs and has its button.
    Skip(604800);
    GoHome();
    RunSeconds(3);
    GoHome();
    const ButtonScreenManager& columns = *Home().HomeButtonScreenManager();
    int inSight = 0;
    for (const auto& side : {columns.LeftSide(), columns.RightSide()})
        for (const auto& slot : side->Owner()->Children())
        {
            // Inactive slots and slots without a button have nothing to tap, so they neither count
            // nor fail.
            if (!slot->ActiveInHierarchy())
                continue;
            const Ref<Ui::Button> button = slot->GetInChildren<Ui::Button>();
            if (!button)
                continue;
            ++inSight;
            // A tester aims at the middle of a button: neither a testers' menu nor a floating page may take the tap.
            SceneObject& face = *button->Owner();
            // Asks the interface what would receive a tap at the centre, which takes into account
            // whatever lies on top.
            const Ref<SceneObject> target = Ui::TapTarget(Ui::RectTransform::Of(face).ScreenRect().Center());
            // A hit on the button or on something inside it is fine. The slash after the path
            // matters: without it, a sibling such as "A/Button2" would pass for a part of
            // "A/Button".
            EXPECT_TRUE(target && (target.Get() == &face || target->Path().starts_with(face.Path() + "/")))
                << slot->Name() << " is covered by " << (target ? target->Path() : "nothing that takes taps");
        }
    // Keeps the loop from passing merely because few or no buttons were there to check.
    EXPECT_GE(inSight, 8);

    // Reaching the buttons must not cost the testers their own menus, so these are opened as well.
    Tap("DevTabs");
    Tap("Weekly");
    Until("WeeklyDevMenu");
}

TEST_P(TestDeviceHomeTest, TheLivesBanksTesterButtonLeavesItsBarInSight)
{
    SetDevice("test_device", "true");
    Options().launch.size = GetParam();
    OpenData();
    Prefs::SetInt(UserData::Data::GameDataCacheKey, 21);
    LaunchGame();
    GoHome();
    // The home page's menus, unfolded, fold away with it.
    Tap("DevTabs");
    Until("Weekly");
    Tap("LivesTab");
    RunSeconds(1);
    EXPECT_FALSE(Shows("Weekly"));
    std::optional<Rect> bar;
    for (const auto& rect : World::FindAll<Ui::RectTransform>())
    {
        // The path is checked along with the name because a bar called ProgressBar need not belong
        // to the lives bank.
        if (rect->Owner()->Name() == "ProgressBar" && rect->Owner()->Path().find("/LivesBank/") != std::string::npos)
            bar = rect->ScreenRect();
    }
    ASSERT_TRUE(bar) << "no bar of free lives";
    const Rect screen = {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    int buttons = 0;
    for (const auto& button : World::FindAll<Ui::Button>())
    {
        const Rect place = Ui::RectTransform::Of(*button->Owner()).ScreenRect();
        // The button of the same name on another page is passed over by its place: it lies outside
        // the screen while the lives bank is open.
        if (button->Owner()->Name() != "DevTabs" || !place.Overlaps(screen))
            continue;
        ++buttons;
        EXPECT_FALSE(place.Overlaps(*bar)) << button->Owner()->Path();
    }
    // Exactly one must be in sight. With none, the overlap check above would never have run.
    EXPECT_EQ(buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TestDeviceHomeTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{540, 1170}, PixelSize{768, 1024}),
                         [](const testing::TestParamInfo<PixelSize>& size) {
                             // Names each case by its size, such as "540x960", so a failure tells
                             // which screen it concerns.
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

TEST_F(HomeScreenTest, TheAdEditionHasNeitherLivesNorPages)
{
    // The edition is part of the launch options, so it has to be set before the game starts.
    Options().launch.config = GameConfig::Ad;
    LaunchAtHome(4);
    EXPECT_FALSE(Shows("MoreLives"));
    EXPECT_FALSE(Shows("HomeTab"));
    // The same drag opens the lives bank in the full game; here it must leave the home page where
    // it is.
    Drag({100, 480}, {480, 480});
    RunSeconds(1);
    EXPECT_EQ(CurrentPage(), FooterController::HomePage);
}

}
}
