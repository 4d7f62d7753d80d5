/*
 * Exercises the shared challenge code inside a launched game: a minimal challenge is started, the
 * clock, focus or connection is changed, and the tests read what appears on screen. The fixture
 * builds settings first and then a controller around them, which works out its window from the
 * app's clock and offers an invitation or a farewell as a popup. The controller's buttons go to a
 * screen manager, which places them in columns. Launching the game has to come before starting a
 * challenge, because the home screen's manager is handed to the challenge when it is initialised.
 * Device options such as screen size, time zone or a missing connection are set before the launch
 * where a test needs them from the first frame.
 */
#include "../scenes/home_test.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/core/date_challenge_properties.h"
#include "challenges/core/stored_challenge_data_manager.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/weekly/weekly_challenge_view_ended.h"
#include "challenges/widgets/mini_game_gift_popup.h"
#include "challenges/widgets/spinner.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/host/viewport.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "runtime/clock.h"
#include "scenes/play_button/a_play_button.h"
#include "scenes/results/a_results_panel.h"

namespace Tumbletile
{
namespace
{

// An invitation that counts as accepted as soon as it is shown. Clearing the first-showing flag is
// what joins the player: another test clears it by hand and then finds the challenge active.
class Invitation final : public ChallengeActivatorPanel
{
public:
    explicit Invitation(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override { _challengeController->GetDataManager()->SetFirstTimeShowing(false); }

    void OnShow() override
    {
        // SetUp clears the flag on each showing, ahead of the base class's own work, so the record
        // already says the player has been invited by the time the panel appears. Without it the
        // test would have no player who has joined once the welcome has been seen.
        SetUp();
        ChallengeActivatorPanel::OnShow();
    }
};

/// A plain button that lets a test reach its parts and its token count.
class ProbeButton final : public ChallengeShowButton
{
public:
    using ChallengeShowButton::ChallengeShowButton;
    using ChallengeShowButton::ChangeTokensHeld;

    const Parts& Wiring() const { return _parts; }
    // Reads the state of the widget itself, so a test sees what a player would see and not what
    // the button has worked out.
    bool ShowsNoWifi() const { return _parts.noWifi->ActiveSelf(); }
    bool CanBeOpened() const { return _parts.openButton->Interactable(); }
};

/// The least that docs/challenges.md asks of a challenge.
class Regatta final : public BaseChallengeController
{
public:
    Regatta(Parts parts, Ref<DateChallengeProperties> settings)
        : BaseChallengeController(std::move(parts)), _settings(std::move(settings))
    {
    }

    std::string AdBansName() const override { return "Regatta"; }
    int Priority() const override { return 0; }
    void OnShowButtonClick() override { ShowActivatorPanel(); }
    Ref<ChallengeShowButton> HomeButton() const { return GetChallengeHomeButton(); }

    // One sign for each call in the order they came, '+' for gained and '-' for lost. A missing,
    // doubled or swapped call therefore changes the string.
    std::string focusChanges;

    // Offers the invitation first, then the farewell, and null when neither is due. Tests call it
    // directly to ask whether a popup would come, without waiting for one on screen.
    Ref<IPopup> HandlePopupToShow() override
    {
        if (CanActivatorBeShown())
            return GetActivatorPanel();
        if (CanEndedBeShown())
            return GetEndedPanel();
        return nullptr;
    }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override { return _settings; }
    void OnFocusGained() override { focusChanges += '+'; }
    void OnFocusLost() override { focusChanges += '-'; }

    // Works out the window again from the current time at each call, so a skip of the clock can
    // move the challenge into its window or out of it. The buttons then follow whether the
    // challenge is enabled.
    void UpdateDateData() override
    {
        SetPeriod(_settings->WindowInWeekOf(GetAppTime().CurrentDateTime()));
        IsEnabled() ? EnableButtonsOnScreen(false) : DisableButtonsOnScreen();
    }

    // The settings reach the base class through GetPropertiesFromConfiguration, while the window
    // is computed from them here. Tests finish changing them before they start the challenge.
    Ref<DateChallengeProperties> _settings;
};

/// The game starts on a Wednesday at ten.
class ChallengeFramework : public HomeTest
{
protected:
    /// From Wednesday's midnight, for two days.
    static Ref<DateChallengeProperties> Settings(const std::string& name)
    {
        // With the start on Wednesday at ten, the 48 hours from midnight leave 38 to go. Tests
        // that need a challenge joined too late ask for a minimum of 39, one hour more than that.
        const Ref<DateChallengeProperties> settings = Assets::Create<DateChallengeProperties>("test/" + name);
        settings->activationDay = DayOfWeek::Wednesday;
        settings->durationHours = 48;
        // The name is captured by value because the template is kept in the settings and runs
        // later, when a button is built. A captured reference could by then point to a string that
        // is gone.
        settings->homeButtonTemplate = [name](Ui::Node parent) {
            const auto frame = ChallengeButtonFrame(parent, name, Tone::Event, "icons/gift");
            return frame.root.Add<ChallengeShowButton>(frame.parts);
        };
        return settings;
    }

    // Builds a challenge with both its panels on a popup canvas and returns it. With initialise
    // false the controller exists but has not been given its screen managers. Leaving out results
    // gives it an empty reference for the results screen, which is enough for tests that stay at
    // home.
    static Ref<Regatta> StartRegatta(const Ref<DateChallengeProperties>& settings, bool initialise = true,
                                     Ref<ButtonScreenManager> results = {})
    {
        // Captures the settings by reference, so the builder must run before this function
        // returns. It is used up in the Instantiate call below and not kept.
        const auto build = [&](Ui::Node root) {
            const auto invitation = ChallengeDialog(root.Child("First").With<Ui::Canvas>(), "Invitation", "Welcome");
            const auto farewell = ChallengeDialog(root.Child("Last").With<Ui::Canvas>(), "Farewell", "Goodbye");
            // The data manager is built with the settings' name, and tests that start several
            // challenges give each its own name.
            const BaseChallengeController::Parts parts = {
                .challengeDataManager = root.Add<StoredChallengeDataManager<>>(settings->Name()),
                .challengeActivatorPanel = invitation.root.Add<Invitation>(invitation.parts),
                .challengeEndedPanel = farewell.root.Add<WeeklyChallengeViewEnded>(farewell.parts),
            };
            return root.Add<Regatta>(parts, settings);
        };
        const Ref<Regatta> regatta = Instantiate(Template<Regatta>(build), Kit::Canvas("Test", Kit::Layer::Popups));
        if (initialise)
            regatta->Initialise(Home().HomeButtonScreenManager(), std::move(results));
        return regatta;
    }
};

TEST_F(ChallengeFramework, AChallengeInvitesOnceAndSaysWhenItsWindowHasClosed)
{
    LaunchAtHome(4);
    // Each new day's gift would come first.
    DailyRewardController::Get()->GetProperties()->isEnabled = false;
    const auto settings = Settings("Regatta");
    // Thursday's midnight is still 14 hours away at the start, so the button must not show yet.
    settings->activationDay = DayOfWeek::Thursday;
    const auto regatta = StartRegatta(settings);
    EXPECT_FALSE(Shows("Regatta"));

    // One day on it is Thursday at ten, ten hours into the window, and the invitation comes by
    // itself.
    Skip(86400);
    Until("Welcome");
    GoHome();
    EXPECT_TRUE(regatta->IsActive());
    EXPECT_TRUE(Shows("Regatta"));

    // Two more days lead to Saturday at ten. The window ended at Saturday's midnight, 48 hours
    // after it opened, so the farewell is due and the button goes.
    Skip(2 * 86400);
    Until("Goodbye");
    GoHome();
    EXPECT_FALSE(regatta->IsActive());
    EXPECT_FALSE(Shows("Regatta"));
}

TEST_F(ChallengeFramework, AChallengeHearsFocusLostAndGainedOnceItsRecordIsLoaded)
{
    LaunchAtHome(4);
    const auto regatta = StartRegatta(Settings("Regatta"));
    SetFocus(false);
    SetFocus(true);
    SetFocus(false);
    EXPECT_EQ(regatta->focusChanges, "-+-");

    // This one is never initialised. The last change above left the game without focus, so gaining
    // it here is a real change, which the controller must still not pass on.
    const auto unloaded = StartRegatta(Settings("Unloaded"), false);
    SetFocus(true);
    EXPECT_EQ(unloaded->focusChanges, "");
}

TEST_F(ChallengeFramework, NobodyIsInvitedTooLateTooEarlyOrOffline)
{
    // Set before the launch, so the game is offline from its first frame.
    SetDevice("online", "false");
    LaunchAtHome(4);
    const auto late = Settings("Late");
    // Only 38 hours are left, one short of this minimum.
    late->minimumStartHours = 39;
    const auto advanced = Settings("Advanced");
    advanced->minimumLevel = 5;
    const auto online = Settings("Online");
    online->requireInternet = true;

    // Each of the three is refused for the one setting changed above. The last check starts a
    // challenge with none of these limits under the same conditions and is invited, which shows
    // that the refusals don't come from something they share.
    for (const auto& settings : {late, advanced, online})
        EXPECT_FALSE(StartRegatta(settings)->HandlePopupToShow()) << settings->Name();
    EXPECT_TRUE(StartRegatta(Settings("Open"))->HandlePopupToShow());
}

TEST_F(ChallengeFramework, AButtonFollowsItsTokensItsLockAndTheConnection)
{
    LaunchAtHome(4);
    // Starts a challenge whose button is a ProbeButton. A minimum level above zero also makes it
    // show as locked, so passing 0 gives a button without a lock.
    const auto start = [](const std::string& name, bool requireInternet, int minimumLevel) {
        const auto settings = Settings(name);
        settings->requireInternet = requireInternet;
        settings->minimumLevel = minimumLevel;
        settings->showAsLockedUnderMinLevel = minimumLevel > 0;
        settings->homeButtonTemplate = [name](Ui::Node parent) {
            const auto frame = ChallengeButtonFrame(parent, name, Tone::Event, "icons/gift");
            // The template has to hand back the base type, so the probe is converted here and cast
            // back with As once the button has been built.
            return Ref<ChallengeShowButton>(frame.root.Add<ProbeButton>(frame.parts));
        };
        return StartRegatta(settings)->HomeButton().As<ProbeButton>();
    };
    const auto anywhere = start("Anywhere", false, 0);
    const auto online = start("Online", true, 0);
    const auto locked = start("Locked", true, 99);
    // Switched on by hand, so the checks below look at a running button whatever the column
    // decided about showing it.
    locked->Owner()->SetActive(true);

    // The badge is the parent of the amount's text. It is the whole badge that must vanish at zero
    // tokens, not just the number.
    const auto badge = anywhere->Wiring().amountObtainedText->Owner()->Parent();
    anywhere->ChangeTokensHeld(0);
    EXPECT_FALSE(badge->ActiveSelf());
    anywhere->ChangeTokensHeld(1);
    EXPECT_TRUE(badge->ActiveSelf());

    // Offline comes first and online second, so the loop also checks that the buttons recover when
    // the connection returns.
    for (const bool isOnline : {false, true})
    {
        AppTime::Get()->DebugInternetOff(!isOnline);
        RunFrames(2);
        EXPECT_FALSE(anywhere->ShowsNoWifi());
        EXPECT_TRUE(anywhere->CanBeOpened());
        EXPECT_EQ(online->ShowsNoWifi(), !isOnline);
        EXPECT_EQ(online->CanBeOpened(), isOnline);
        // The sign and the lock are separate: a locked button shows the missing connection like
        // any other online one, but stays closed even when the connection is back.
        EXPECT_EQ(locked->ShowsNoWifi(), !isOnline);
        EXPECT_FALSE(locked->CanBeOpened()) << "online " << isOnline;
    }
}

TEST_F(ChallengeFramework, TheTimeLeftTurnsOverAtTheSecondAndTheDayAndWithTheConnection)
{
    LaunchAtHome(4);
    const auto settings = Settings("Regatta");
    settings->requireInternet = true;
    const auto regatta = StartRegatta(settings);
    // The clock counts whole seconds: each step goes on to that many before the end.
    struct Step
    {
        int secondsLeft;
        const char* shown;
    };
    // The values sit on both sides of each change of units. At 86400 seconds the text still has
    // days, one second less gives hours and minutes, and below 3600 it gives minutes and seconds.
    // They must go down, because each skip is the difference from the time still left.
    const std::vector<Step> steps = {
        {86401, "1d 0h"}, {86400, "1d 0h"}, {86399, "23h 59m"}, {3600, "1h 0m"}, {3599, "59m 59s"},
        {61, "1m 1s"},    {60, "1m 0s"},    {59, "0m 59s"},     {1, "0m 1s"},    {0, "Ended"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.secondsLeft);
        // For example, from 86400 left to a step of 3600 this would skip 82800 seconds.
        Skip(regatta->TimeUntilEndOfEvent().TotalSeconds() - step.secondsLeft);
        RunFrames(1);
        // Stops the test if the clock missed the intended second, since the text would then be
        // compared with the wrong row.
        ASSERT_EQ(regatta->TimeUntilEndOfEvent().TotalSeconds(), step.secondsLeft);
        // Updating again within the same second must not change the text.
        for (int update = 0; update < 3; ++update)
        {
            regatta->UpdateChallengeTimeRemaining();
            EXPECT_EQ(regatta->TimeRemainingString(), step.shown);
        }
    }
    // The missing connection takes precedence even over a window that has ended, and the ending
    // must show again afterwards.
    AppTime::Get()->DebugInternetOff(true);
    regatta->UpdateChallengeTimeRemaining();
    EXPECT_EQ(regatta->TimeRemainingString(), "Offline");
    AppTime::Get()->DebugInternetOff(false);
    regatta->UpdateChallengeTimeRemaining();
    EXPECT_EQ(regatta->TimeRemainingString(), "Ended");
}

/// A window from Friday's midnight to Monday's, met on the Sunday of a change of summer time or of none: the time left
/// is the real time until Monday's midnight, then and 35 minutes later.
struct SundayNight
{
    std::string_view name;
    // Local time, except where the hour occurs twice: 02:40 on 25 October is given as 00:40 UTC,
    // which picks the first of the two.
    DateTime launch;
    const char* left;
    const char* leftLater;
};

class ChallengeCountdownTest : public ChallengeFramework, public testing::WithParamInterface<SundayNight>
{
};

// On a plain Sunday 01:40 leaves 22 hours 20 minutes to midnight, shown as 22h 19m once a little
// of the last minute has run. When summer time begins the day loses an hour and 21h 19m is left.
// When it ends, 02:40 comes before the repeated hour, so it is again 22h 19m.
TEST_P(ChallengeCountdownTest, CountsTheRealTimeUntilTheEndOfItsWindow)
{
    Clock::SetTimeZone("Europe/Berlin");
    Options().now = GetParam().launch;
    LaunchAtHome(4);
    const auto settings = Settings("Regatta");
    settings->activationDay = DayOfWeek::Friday;
    // 72 hours from Friday's midnight reach Monday's, so the change of time on Sunday lies inside
    // the window.
    settings->durationHours = 72;
    const auto regatta = StartRegatta(settings);
    regatta->UpdateChallengeTimeRemaining();
    EXPECT_EQ(regatta->TimeRemainingString(), GetParam().left);

    // This carries the clock past the change: 01:40 becomes 03:15 in March, and 02:40 becomes the
    // second 02:15 in October. A countdown taken from local readings would jump by an hour here.
    Skip(35 * 60);
    RunFrames(2);
    regatta->UpdateChallengeTimeRemaining();
    EXPECT_EQ(regatta->TimeRemainingString(), GetParam().leftLater);
    EXPECT_TRUE(regatta->IsEventPeriodActive());
}

// 01:40 before summer time begins at 02:00 on 29 March, and 02:40 before it ends at 03:00 on 25 October.
INSTANTIATE_TEST_SUITE_P(
    Berlin, ChallengeCountdownTest,
    testing::Values(SundayNight{"NoChange", DateTime(2026, 3, 22, 1, 40, 0), "22h 19m", "21h 44m"},
                    SundayNight{"SummerTimeBegins", DateTime(2026, 3, 29, 1, 40, 0), "21h 19m", "20h 44m"},
                    SundayNight{"SummerTimeEnds", DateTime(2026, 10, 25, 0, 40, 0, DateTimeKind::Utc), "22h 19m",
                                "21h 44m"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeFramework, WhoHasJoinedStaysToTheEndAndOnlyAMissedGoalSaysGoodbye)
{
    LaunchAtHome(4);
    const auto settings = Settings("Late");
    settings->minimumStartHours = 39;
    const auto regatta = StartRegatta(settings);
    EXPECT_FALSE(regatta->HandlePopupToShow());
    // Joins by hand. Too few hours are left for an invitation, but that limit must not shut out a
    // player who is already in.
    regatta->GetDataManager()->SetFirstTimeShowing(false);
    EXPECT_TRUE(regatta->IsActive());

    Skip(2 * 86400);
    RunFrames(1);
    EXPECT_FALSE(regatta->IsActive());
    EXPECT_TRUE(regatta->HandlePopupToShow());
    // The farewell was due just before, so the goal being met is all that withdraws it.
    regatta->GetDataManager()->SetIsCompleted(true);
    EXPECT_FALSE(regatta->HandlePopupToShow());
}

TEST_F(ChallengeFramework, AColumnFillsByPriorityUntilThePlayButtonAndGivesAFreedPlaceAway)
{
    LaunchAtHome(4);
    constexpr int Count = 8;
    const auto nameOf = [](int priority) { return "Race" + std::to_string(priority); };
    Ref<Regatta> first;
    // Starts them from the least urgent to the most, so an order of arrival would fill the column
    // the wrong way round. Each pass replaces the reference, which leaves it on priority 0 at the
    // end.
    for (int priority = Count - 1; priority >= 0; --priority)
    {
        const auto settings = Settings(nameOf(priority));
        settings->homeButtonPriority = priority;
        first = StartRegatta(settings);
    }
    RunFrames(2);

    // Counts the buttons visible without a break from priority 0 on.
    int shown = 0;
    while (shown < Count && Shows(nameOf(shown)))
        ++shown;
    ASSERT_GT(shown, 1);
    // At least two must be hidden, so that the names at shown and shown + 1 both exist below. With
    // 5 shown, Race5 must take the place that Race0 frees and Race6 must stay hidden.
    ASSERT_LT(shown, Count - 1);
    EXPECT_FALSE(Shows(nameOf(Count - 1)));

    first->DisableButtonsOnScreen();
    RunFrames(2);
    EXPECT_TRUE(Shows(nameOf(shown)));
    EXPECT_FALSE(Shows(nameOf(shown + 1)));
}

/// Every size of screen that the columns must fit, with room for fewer or more buttons.
class CrowdedColumns : public ChallengeFramework, public testing::WithParamInterface<PixelSize>
{
protected:
    static std::string NameOf(int priority) { return "Crowd" + std::to_string(priority); }

    /// Twelve challenges, their buttons on both screens and on both sides, and arriving out of order.
    static void StartCrowd()
    {
        for (const int priority : {7, 2, 11, 0, 5, 9, 3, 10, 1, 6, 8, 4})
        {
            const auto settings = Settings(NameOf(priority));
            settings->homeButtonPriority = settings->resultsButtonPriority = priority;
            // Even priorities go left and odd ones right, on both screens. The check of the
            // columns relies on this when it walks each side in steps of two.
            const bool left = priority % 2 == 0;
            settings->homeButtonPlacement =
                left ? ChallengeHomeButtonPlacement::Left : ChallengeHomeButtonPlacement::Right;
            settings->resultsButtonPlacement =
                left ? ChallengeResultsButtonPlacement::Left : ChallengeResultsButtonPlacement::Right;
            // The same template serves both screens, so a button can be found by the same name on
            // either.
            settings->resultsButtonTemplate = settings->homeButtonTemplate;
            StartRegatta(settings, true, World::Find<AResultsPanel>()->ResultsButtonScreenManager());
        }
    }

    /// The buttons of both columns show from the most urgent on, each side in its order, and none of them covers
    /// another button, nor leaves the screen.
    void ExpectOrderlyColumns(const ButtonScreenManager& columns, const Ref<SceneObject>& screenRoot,
                              const std::string& screen)
    {
        for (const int side : {0, 1})
        {
            // Set from the first hidden button on; a button shown after that is out of order. If 0
            // and 2 show, 4 is hidden and 6 shows, the failure names 6.
            bool gap = false;
            for (int priority = side; priority < 12; priority += 2)
            {
                const bool shown = Shows(NameOf(priority));
                EXPECT_FALSE(shown && gap) << screen << ": " << NameOf(priority) << " shows after a hidden one";
                gap = gap || !shown;
            }
            // A side with no buttons at all would pass the check for gaps, so its most urgent one
            // is required to show.
            EXPECT_TRUE(Shows(NameOf(side))) << screen;
        }

        const Vector2 window = Screen::Size();
        std::vector<Ref<SceneObject>> placed;
        for (const auto& column : {columns.LeftSide(), columns.RightSide()})
        {
            for (const auto& child : column->Owner()->Children())
            {
                if (child->ActiveInHierarchy())
                    placed.push_back(child);
            }
        }
        // Climbs from the object through its parents, the object itself included, until it meets
        // the root or runs out of parents.
        const auto isPartOf = [](const Ref<SceneObject>& object, const Ref<SceneObject>& root) {
            for (Ref<SceneObject> step = object; step; step = step->Parent())
            {
                if (step == root)
                    return true;
            }
            return false;
        };
        for (const auto& child : placed)
        {
            const Rect area = child->Get<Ui::RectTransform>()->ScreenRect();
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.XMax() <= window.x && area.YMax() <= window.y)
                << screen << ": " << child->Name() << " at " << area.x << ", " << area.y << " size " << area.width
                << "x" << area.height;
            for (const auto& button : screenRoot->GetAllInChildren<Ui::Button>())
            {
                // A placed button's own parts lie within its area and would otherwise count as
                // covered by it.
                if (isPartOf(button->Owner(), child))
                    continue;
                const Rect other = button->Owner()->Get<Ui::RectTransform>()->ScreenRect();
                EXPECT_FALSE(area.Overlaps(other))
                    << screen << ": " << child->Name() << " covers " << button->Owner()->Name();
            }
        }
    }
};

TEST_P(CrowdedColumns, ShowTheMostUrgentButtonsThatFitAndNoneCoversAnother)
{
    Options().launch.size = GetParam();
    LaunchAtHome(30);
    StartCrowd();
    RunFrames(2);
    ExpectOrderlyColumns(*Home().HomeButtonScreenManager(), Home().Owner(), "home");

    PlayUntil([&] { return Shows("Continue"); }, "the results");
    // Gives the results a second to run before places are measured.
    RunSeconds(1);
    const auto results = World::Find<AResultsPanel>();
    ExpectOrderlyColumns(*results->ResultsButtonScreenManager(), results->Owner(), "results");
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, CrowdedColumns,
                         testing::Values(PixelSize{540, 960}, PixelSize{540, 1170}, PixelSize{768, 1024}));

TEST_F(ChallengeFramework, ASpinnerTurnsClockwiseAndAGiftWaitsUnseen)
{
    LaunchAtHome(4);
    const Ui::Node canvas = Kit::Canvas("Test", Kit::Layer::Popups);
    const Ui::Node spinner = canvas.Child("Spinner").With<Spinner>();
    canvas.Button("Gift").With<MiniGameGiftPopup>();

    RunSeconds(0.75);
    // A turn a second clockwise gives -270 degrees after 0.75 seconds, so adding 270 leaves about
    // 0. The other direction would leave 180. The remainder lies between -180 and 180, so an angle
    // just short of a full turn counts as near zero too.
    EXPECT_NEAR(std::remainder(spinner->LocalEulerAngles().z + 270, 360), 0, 15);
    // The gift sits on a popup canvas above the home screen, yet the play button must still be
    // open to a tap.
    EXPECT_TRUE(Sight::TapPoint("PlayButton"));
}

}
}
