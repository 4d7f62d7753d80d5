/*
 * Drives the community page and the lives bank through a home screen built for the test: requests
 * for lives, help for others, gifts, and the countdowns that go with them. CommunityTest opens the
 * home at a level, after which tests tap and read the screen or speak to the request controller
 * and the bank directly. Much of the state passes through Prefs: tests write a record, have a
 * controller load it and compare what comes of it. CommunityAcrossZonesTest launches the whole
 * game twice instead, to compare countdowns over a change of zone. The remaining tests cover the
 * drawn response schedule and the notification of full lives.
 */
#include "../scenes/home_test.h"
#include "hub_fixture.h"

#include "device/settings.h"
#include "drive/sight.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "level_hud/flights/coins_animation_controller.h"
#include "level_hud/flights/coins_target_animation.h"
#include "metagame/clock/app_time.h"
#include "metagame/community/community_screens.h"
#include "metagame/community/community_view_controller.h"
#include "metagame/community/development/live_request_templates.h"
#include "metagame/community/generation_parameters.h"
#include "metagame/community/live_request_system_properties.h"
#include "metagame/config/value_assets.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/lives_bank/lives_bank_life_entry.h"
#include "metagame/notifications/dez_notifications_manager.h"
#include "metagame/popups/popup_manager.h"
#include "platform/notifications/local_notifications.h"
#include "runtime/clock.h"
#include "runtime/json.h"
#include "runtime/json_record.h"

#include <array>

namespace Tumbletile
{

namespace
{

/// The two pages between two bars, one at a time.
class CommunityTest : public HubTest
{
protected:
    // Whatever a test puts into Prefs, device settings or feature flags beforehand must be there
    // before this call, because the screens and their controller come to life in it. The
    // controller can be looked up once the home is built; until then requests is empty, and so are
    // the nodes and screens.
    void OpenAt(int level)
    {
        StartAt(level);
        World::On(FramePhase::Input).Add(AppTime::Get(), &AppTime::Tick);
        BuildThenCreate([this] { BuildHome(); });
        requests = World::Find<LiveRequestController>();
        ShowPage(communityPage);
        RunFrames(5);
    }

    void ShowPage(Ui::Node page) const
    {
        // Just the canvas is switched, not the object, so the hidden page stays active in the
        // scene.
        for (const Ui::Node& each : {livesPage, communityPage})
            each.Get<Ui::Canvas>()->SetEnabled(each.Object() == page.Object());
    }

    void Pass(TimeSpan time)
    {
        // The jump moves the clock in one go; the frames after it give the running code time to
        // act on the new hour.
        Skip(time.TotalSeconds());
        RunSeconds(1.1);
    }

    LivesBankController& Bank() const { return *screens.livesBankController; }

    /// The count on the community's tab.
    Ui::Label& Badge() const
    {
        // The badge is hidden while the community is locked, so its label is searched for among
        // inactive objects too. Throwing when there is none keeps the returned reference valid and
        // names the cause in the test's output.
        for (const auto& child : communityTab.Object()->Children())
        {
            if (child->Name() == "Badge")
                return *child->GetInChildren<Ui::Label>(Inactive::Include);
        }
        throw InvalidOperationException("The community's tab has no badge");
    }

    // Tests that count lives or compare senders call this first, so that lives already held don't
    // mix with those they add.
    void EmptyTheBank() const
    {
        for (const auto& entry : Bank().GetActiveEntries())
            entry->DestroyMeWithAnimation();
    }

    Ui::Node livesPage;
    Ui::Node communityPage;
    Ui::Node communityTab;
    Ui::Node communityIcon;
    CommunityScreens screens;
    Ref<LiveRequestController> requests;

private:
    void BuildHome()
    {
        const auto canvas = Kit::Canvas("Home", Kit::Layer::Pages);
        livesPage = canvas.Child().With<Ui::Canvas>();
        communityPage = canvas.Child().With<Ui::Canvas>();
        const auto topBar = canvas.Child().Dock(Ui::Edge::Top, 170);
        const auto bar = canvas.Row({.expand = true}).Dock(Ui::Edge::Bottom, 200);
        const auto livesTab = bar.Child().Size(270, 200);
        communityTab = bar.Child().Size(270, 200).With<Ui::Toggle>();
        const auto coins = BuildCoinsAnimationController(Kit::Canvas("Effects", Kit::Layer::Effects));
        coins->AddAnimationOrigin(RewardsScreenOrigin::Home,
                                  BuildCoinsTargetAnimation(Kit::Icon(topBar, "icons/coin")));
        communityIcon = Kit::Icon(communityTab, "icons/community");
        screens = BuildCommunityScreens({livesPage, communityPage, topBar, bar, livesTab, communityTab, communityIcon});
    }
};

TEST_F(CommunityTest, StaysLockedBelowItsLevel)
{
    OpenAt(20);
    EXPECT_FALSE(Shows("AskForLives"));
    EXPECT_FALSE(Badge().Owner()->ActiveInHierarchy());
    EXPECT_EQ(communityIcon.Get<Ui::Image>()->GetColor(), Color::Gray());
    // Level 20 is one below the opening level, so no announcement waits for a tap and the task is
    // done at once.
    EXPECT_TRUE(PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Home).IsDone());
    Tap("CommunityButton");
    Until("Unlocks after level 21");
    EXPECT_FALSE(communityTab.Get<Ui::Toggle>()->IsOn());
}

TEST_F(CommunityTest, IsAnnouncedOnce)
{
    OpenAt(21);
    const Task<> popups = PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Home);
    // The activation is stored as soon as the announcement comes up, before Continue is tapped.
    // The second call below finds it stored and is done without a popup.
    EXPECT_EQ(Prefs::GetString("COMMUNITY_SAVE_KEY"), R"({"Activated":true})");
    Tap("Continue");
    RunUntil([&] { return popups.IsDone(); });
    EXPECT_TRUE(PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Home).IsDone());
}

TEST_F(CommunityTest, IsNotAnnouncedWithoutTheBottomNavigation)
{
    // Set before the home is built. The level is the same 21 that brings the announcement in the
    // test above, so the flag alone makes the difference.
    GameFeatures::SetBottomNavigationEnabled(false);
    OpenAt(21);
    EXPECT_TRUE(PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Home).IsDone());
}

TEST_F(CommunityTest, MakesRequestsOnceAnHourAndPaysACoinForHelp)
{
    OpenAt(21);
    ASSERT_EQ(requests->BotRequests().size(), 3u);
    screens.communityView->RefreshView();
    EXPECT_EQ(requests->BotRequests().size(), 3u);

    const int coins = Amount("coins");
    Tap("Help");
    EXPECT_EQ(Amount("coins"), coins + 1) << "stored with the help, before the coin has flown";
    RunSeconds(2);
    Tap("Helped");
    Until("You have already helped this player");
    EXPECT_EQ(communityIcon.Get<Ui::Image>()->GetColor(), Color::White());
    EXPECT_EQ(Badge().Text(), "2") << "the requests not yet helped";
    EXPECT_TRUE(Badge().Owner()->ActiveInHierarchy());

    // Loading and saving again must give the same text, so a stored field that Load doesn't read
    // back would show up here.
    const std::string stored = Prefs::GetString(LiveRequestController::SAVE_KEY);
    requests->Load();
    requests->Save();
    EXPECT_EQ(Prefs::GetString(LiveRequestController::SAVE_KEY), stored);
}

TEST_F(CommunityTest, AnswersThePlayersRequestWithLivesInTheBank)
{
    OpenAt(21);
    EmptyTheBank();
    Tap("AskForLives");
    Until("Your request");

    // The countdown keeps to the request's own end.
    GameConfiguration::Get().liveRequestProperties->RequestLifeTimeHours = 1;
    // The request was made with its lifetime already fixed: 3.5 hours gone and 30 minutes left
    // make four hours, although the configured lifetime has been 1 since. Taken from the new
    // value, the request would have ended long ago.
    Pass(TimeSpan::FromHours(3.5));
    EXPECT_NEAR(requests->TimeUntilPlayerRequestExpires().TotalMinutes(), 30, 0.5);

    // Hours, minutes and seconds, in that order: about half an hour is left.
    const auto showsAboutHalfAnHour = [this] {
        // Frames run between the request and this check, so the text may lie a few seconds under
        // the half hour: 29m 50s to 29m 59s pass as well. The upper bound 60 is not included.
        return Shows("0h 30m 0s") || std::ranges::any_of(std::views::iota(50, 60), [this](int seconds) {
                   return Shows(Format("0h 29m {0}s", seconds));
               });
    };
    EXPECT_TRUE(showsAboutHalfAnHour()) << Sight::DescribeScreen();

    screens.communityView->RefreshView();
    std::set<std::string> senders;
    for (const auto& entry : Bank().GetActiveEntries())
        senders.insert(entry->MyLifeInfo().sender);
    // A set drops repeated names, so a size of 5 means five lives from five different senders.
    EXPECT_EQ(senders.size(), 5u);
    Tap("CannotAsk");
    Until("You can ask again in");

    Pass(TimeSpan::FromMinutes(30));
    EXPECT_TRUE(Shows("AskForLives"));
}

TEST_F(CommunityTest, ARequestThatRunsForMoreThanADayCountsAllItsHours)
{
    OpenAt(21);
    EmptyTheBank();
    // Changed before asking, unlike in the test above, so this request does take the new lifetime.
    GameConfiguration::Get().liveRequestProperties->RequestLifeTimeHours = 30;
    Tap("AskForLives");
    Until("Your request");
    RunSeconds(2);
    EXPECT_THAT(Sight::DescribeScreen(), testing::HasSubstr("\"29h 59m ")) << "not the 5 hours past the day";
}

TEST_F(CommunityTest, TheSimulationKeepsToItsLimitsAndPassesOverTheLatestResponders)
{
    OpenAt(21);
    EmptyTheBank();
    RunSeconds(1);

    // Four open requests of others, and the player's with three answers due: at ten o'clock three more are drawn.
    const DateTime now = AppTime::Get()->CurrentDateTime();
    // Each request began an hour ago and ends in three. The schedule counts seconds from the
    // start, so with 3600 gone the answers at 1, 2 and 3 are due, while those at 7200 and 7300
    // still lie ahead.
    const auto request = [&](const std::string& name, std::string_view schedule) {
        return Format(R"({{"IsActive":true,"Name":"{0}","StartDateTimeTicks":{1},"EndDateTimeTicks":{2},)"
                      R"("BotResponsesInSecondsSinceStart":{3},"ValidatedResponsesCount":0,"UserResponded":false,)"
                      R"("ForceUpdate":false}})",
                      name, now.AddHours(-1).Ticks(), now.AddHours(3).Ticks(), schedule);
    };
    Prefs::SetString(LiveRequestController::SAVE_KEY,
                     Format(R"({{"BotRequests":[{0},{1},{2},{3}],"PlayerRequest":{4},)"
                            R"("LastBotNamesThatGaveHeartToUser":["Ann","Bo","Cy","Di","Ed"]}})",
                            request("Gus", "[]"), request("Hal", "[]"), request("Ivy", "[]"), request("Jo", "[]"),
                            request("Kit", "[1,2,3,7200,7300]")));
    // A second controller beside the home's own, reading the same key. Storing and loading follow
    // each other with no frame run between them, so that the record loaded is the one written
    // above.
    const auto simulation =
        SceneObject::Create("Simulation")
            ->Add<LiveRequestController>(std::vector<std::string>{"Ann", "Bo", "Cy", "Di", "Ed", "Fay"});
    simulation->Load();
    simulation->DoUpdate();

    EXPECT_EQ(simulation->BotRequests().size(), LiveRequestController::MaxActiveRequests);
    std::vector<std::string> senders;
    for (const auto& entry : Bank().GetActiveEntries())
        senders.push_back(entry->MyLifeInfo().sender);
    // Six names and a memory of the latest five leave one candidate at a time, which makes the
    // order certain. Fay is the one not remembered; once she is added and Ann drops out, Ann is
    // free, and after her Bo.
    EXPECT_EQ(senders, (std::vector<std::string>{"Fay sent you", "Ann sent you", "Bo sent you"}));

    // A full bank is said first, also while the request is still open.
    EXPECT_EQ(simulation->GetCurrentPlayerRequestState(), UserLifeRequestState::IS_WAITING_FOR_LIVES);
    hub->BuyItemFromStore("lives_bank", 10, true);
    EXPECT_EQ(simulation->GetCurrentPlayerRequestState(), UserLifeRequestState::LIVE_BANK_FULL);
}

TEST_F(CommunityTest, ThePlayersHelpCountsAsOneResponseOfTheFive)
{
    OpenAt(21);
    RunSeconds(1);

    // Requests of others: one helped whose five answers of others are due, and two unhelped with four and three.
    const DateTime now = AppTime::Get()->CurrentDateTime();
    const auto request = [&](const std::string& name, std::string_view schedule, int answered, bool helped) {
        return Format(R"({{"IsActive":true,"Name":"{0}","StartDateTimeTicks":{1},"EndDateTimeTicks":{2},)"
                      R"("BotResponsesInSecondsSinceStart":{3},"ValidatedResponsesCount":{4},)"
                      R"("UserResponded":{5},"ForceUpdate":false}})",
                      name, now.AddHours(-1).Ticks(), now.AddHours(3).Ticks(), schedule, answered,
                      helped ? "true" : "false");
    };
    // The time of the last generation is now, so no new requests are drawn and the list holds just
    // these three. That lets the end of the test count what is left.
    Prefs::SetString(LiveRequestController::SAVE_KEY,
                     Format(R"({{"BotRequests":[{0},{1},{2}],"PlayerRequest":null,)"
                            R"("LastRequestGenerationDateInTicks":{3}}})",
                            request("Ivy", "[1,2,3,4,5]", 0, true), request("Gus", "[1,2,3,4,7200]", 4, false),
                            request("Hal", "[1,2,3,7200,7300]", 3, false), now.Ticks()));
    const auto simulation =
        SceneObject::Create("Simulation")
            ->Add<LiveRequestController>(std::vector<std::string>{"Ann", "Bo", "Cy", "Di", "Ed", "Fay", "Gus", "Hal"});
    std::vector<std::string> deleted;
    simulation->OnRequestDeletedEvent.Add([&](const LiveRequest& gone) { deleted.push_back(gone->Name); });
    simulation->Load();
    const auto named = [&](std::string_view name) {
        return *std::ranges::find(simulation->BotRequests(), name, [](const LiveRequest& each) { return each->Name; });
    };
    // All three are looked up before DoUpdate, because Ivy leaves the list there and the search
    // would no longer find her. The handle still gives access to her counts afterwards.
    const LiveRequest helped = named("Ivy");
    const LiveRequest four = named("Gus");
    const LiveRequest three = named("Hal");

    // The help and four answers of others complete a request.
    simulation->DoUpdate();
    // Five answers of others are due, but the player's help already fills one of the five places,
    // so the count stops at 4.
    EXPECT_EQ(helped->ValidatedBotResponsesCount, 4);
    EXPECT_EQ(deleted, std::vector<std::string>{"Ivy"});

    // So a request with four answers ends with the player's help, and one with three waits for its fifth.
    simulation->UserHelpedRequest(four);
    simulation->UserHelpedRequest(three);
    // Gus had four answers and reaches five with the help; Hal had three, comes to four and stays
    // open. GetTheNumberOfResponses therefore includes the player's help.
    EXPECT_EQ(deleted, (std::vector<std::string>{"Ivy", "Gus"}));
    ASSERT_EQ(simulation->BotRequests().size(), 1u);
    EXPECT_EQ(simulation->BotRequests()[0]->GetTheNumberOfResponses(), 4);
}

TEST_F(CommunityTest, StartsAfreshAfterTheClockWasSetFarBack)
{
    OpenAt(21);
    requests->GeneratePlayerRequest();
    AppTime::Get()->DebugMoveByDays(-400);
    // Adding 0 seconds doesn't move the time; the call makes the controller look at the clock
    // again. Requests made before the jump would start about 400 days ahead, and the last check
    // shows that none such stands first.
    requests->D_AddSimulationDateTimeSeconds(0);
    EXPECT_EQ(requests->GetCurrentPlayerRequestState(), UserLifeRequestState::CAN_ASK_FOR_LIVES);
    EXPECT_LT(requests->BotRequests().at(0)->StartDateTime, AppTime::Get()->CurrentDateTime().AddHours(1));
}

/// The player asks for lives in one zone, and opens the game again 35 minutes later, perhaps in another.
struct AskedAcross
{
    std::string_view name;
    std::string_view zone;
    /// On the clock of that zone.
    DateTime asked;
    /// Where the game is opened again; none for the same road with no change of zone.
    std::string_view zoneAfter;
};

class CommunityAcrossZonesTest : public HomeTest, public testing::WithParamInterface<AskedAcross>
{
protected:
    // Looked up on each call, since the controller of the first launch is not the one that the
    // second launch works with.
    static LiveRequestController& Requests() { return *World::Find<LiveRequestController>(); }

    /// The minutes since the start of the year in UTC, and those left of the request and of the wait for the next.
    static std::array<double, 3> Minutes()
    {
        return {(DateTime::UtcNow() - DateTime(2026, 1, 1)).TotalMinutes(),
                Requests().TimeUntilPlayerRequestExpires().TotalMinutes(),
                Requests().TimeUntilPlayerCanGenerateAnotherRequest().TotalMinutes()};
    }
};

TEST_P(CommunityAcrossZonesTest, TheRequestAndTheWaitForTheNextCountTheTimeThatPasses)
{
    Clock::SetTimeZone(GetParam().zone);
    // The zone must be set before this line, because the conversion to UTC goes by it. In Berlin,
    // 10:00 on 22 March becomes 09:00 UTC.
    Options().now = GetParam().asked.WithKind(DateTimeKind::Local).ToUniversalTime();
    EarlierLaunch([&] {
        LaunchAtHome(21);
        Tap("CommunityButton");
        Tap("AskForLives");
        Until("WaitingForLives");
        // Prefs carry the three numbers over to the second launch, where they are compared.
        Prefs::SetString("community-minutes", ToJsonText(Minutes()));
        RunFrames(2);
    });
    StayAway(TimeSpan::FromMinutes(35));
    if (!GetParam().zoneAfter.empty())
        Clock::SetTimeZone(GetParam().zoneAfter);
    LaunchGame();
    GoHome();
    Tap("CommunityButton");
    Until("WaitingForLives");
    const auto [asked, request, next] = FromJsonText<std::array<double, 3>>(Prefs::GetString("community-minutes"));
    const auto [now, requestNow, nextNow] = Minutes();
    ASSERT_GE(now - asked, 35);
    // Both countdowns must have fallen by the time that really passed in UTC, whatever the local
    // clock did. The tolerance of 0.05 minutes is three seconds.
    EXPECT_NEAR(request - requestNow, now - asked, 0.05);
    EXPECT_NEAR(next - nextNow, now - asked, 0.05);
}

// The dates are chosen for what 35 minutes do to the local clock. On 29 March Berlin goes from
// 01:40 to 03:15, as the hour after 02:00 is skipped; on 25 October 02:10 comes twice, so the
// local time alone doesn't name a moment. The flights between Los Angeles and Kiritimati shift the
// clock by 21 hours and change the calendar day, and Kolkata adds a shift that is not in whole
// hours. The names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Zones, CommunityAcrossZonesTest,
    testing::Values(
        AskedAcross{"NoChange", "Europe/Berlin", DateTime(2026, 3, 22, 1, 40, 0), ""},
        AskedAcross{"SummerTimeBegins", "Europe/Berlin", DateTime(2026, 3, 29, 1, 40, 0), ""},
        AskedAcross{"SummerTimeEnds", "Europe/Berlin", DateTime(2026, 10, 25, 2, 10, 0), ""},
        AskedAcross{"FlightEast", "America/Los_Angeles", DateTime(2026, 3, 22, 10, 0, 0), "Pacific/Kiritimati"},
        AskedAcross{"FlightWest", "Pacific/Kiritimati", DateTime(2026, 3, 22, 10, 0, 0), "America/Los_Angeles"},
        AskedAcross{"HalfAnHourOfZone", "Europe/Berlin", DateTime(2026, 3, 22, 10, 0, 0), "Asia/Kolkata"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommunityTest, ARecordOfTheEarlierFormKeepsItsWaitAndIsThenStoredInUtc)
{
    // Stored before the moments were in UTC: the player asked at 09:00 on the Berlin clock, which reads 10:00 now.
    Clock::SetTimeZone("Europe/Berlin");
    Clock::UseVirtual(DateTime(2026, 3, 4, 10, 0, 0));
    const DateTime asked(2026, 3, 4, 9, 0, 0);
    // The record has no TicksAreUniversal, which marks the earlier form with local ticks.
    Prefs::SetString(
        LiveRequestController::SAVE_KEY,
        Format(R"({{"BotRequests":[],"PlayerRequest":null,"LastPlayerRequestDateInTicks":{0}}})", asked.Ticks()));
    OpenAt(21);
    // The wait is four hours, and one has passed since 09:00 in Berlin. Read as UTC, 09:00 would
    // be this very moment and four hours would be left.
    EXPECT_NEAR(requests->TimeUntilPlayerCanGenerateAnotherRequest().TotalHours(), 3, 0.01);
    const auto stored = Json::Parse(Prefs::GetString(LiveRequestController::SAVE_KEY));
    EXPECT_EQ(stored["LastPlayerRequestDateInTicks"].AsInt64(), asked.AddHours(-1).Ticks()) << "08:00 in UTC";
    EXPECT_TRUE(stored["TicksAreUniversal"].AsBool());

    // Read again, it is taken as it is.
    requests->Load();
    // A second conversion would move the request from 08:00 to 07:00 UTC and leave two hours
    // instead of three.
    requests->DoUpdate();
    EXPECT_NEAR(requests->TimeUntilPlayerCanGenerateAnotherRequest().TotalHours(), 3, 0.01);
    EXPECT_EQ(requests->GetCurrentPlayerRequestState(),
              UserLifeRequestState::IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME);
}

TEST_F(CommunityTest, OffersARetryWhileOffline)
{
    Device::Settings::Set("online", false);
    const std::string damaged = R"({"BotRequests":[{"StartDateTimeTicks":-5}]})";
    Prefs::SetString(LiveRequestController::SAVE_KEY, damaged);
    OpenAt(21);
    Until("No connection");
    EXPECT_FALSE(Shows("AskForLives"));
    EXPECT_GT(log.Count("LIVE_REQUEST_SAVE_KEY"), 0);
    // The damaged record is reported in the log but not written over as long as the device is
    // offline.
    EXPECT_EQ(Prefs::GetString(LiveRequestController::SAVE_KEY), damaged) << "nothing runs on the device's clock";

    Device::Settings::Set("online", true);
    Until("AskForLives");
}

TEST_F(CommunityTest, TheBankTestsItsLimitOnlyBeforeAGift)
{
    OpenAt(21);
    EmptyTheBank();
    const auto reward = [this](int lives) { hub->BuyItemFromStore("lives_bank", lives, true); };
    reward(9);
    reward(3);
    reward(3);
    // 9 is below the limit of 10, so the next 3 are taken whole and make 12; the last 3 find the
    // bank full and are refused. GiveOneLifeToBank goes past this test, hence 13/10 below.
    EXPECT_EQ(Bank().HeldCount(), 12);
    EXPECT_EQ(requests->GetCurrentPlayerRequestState(), UserLifeRequestState::LIVE_BANK_FULL);
    Bank().GiveOneLifeToBank({"Cleo sent you", 1}, true);
    ShowPage(livesPage);
    Until("13/10 FREE LIVES");
}

TEST_F(CommunityTest, AGiftIsClaimedOnlyBelowFiveLives)
{
    Prefs::SetString("lives_bank_InventoryItem",
                     R"({"LivesHeld":[{"sender":"A","amount":1},{"sender":"A","amount":1}]})");
    OpenAt(21);
    ShowPage(livesPage);
    Tap("UseLife");
    Until("Your lives are full!");
    EXPECT_EQ(Bank().HeldCount(), 2);
    RunSeconds(2);

    // From 3 lives a gift can be used: one entry leaves the stored bank and the count rises to 4.
    // Claiming the other directly gives 5 and empties the bank, which brings up AskNow.
    SetAmount("lives", 3);
    Tap("UseLife");
    EXPECT_EQ(Amount("lives"), 4);
    EXPECT_EQ(Prefs::GetString("lives_bank_InventoryItem"), R"({"LivesHeld":[{"sender":"A","amount":1}]})");
    Bank().GetActiveEntries().at(0)->ClaimLifeWithoutView();
    EXPECT_EQ(Amount("lives"), 5);
    Until("AskNow");
}

TEST_F(CommunityTest, TheDevelopmentViewsFollowTheSimulation)
{
    Device::Settings::Set("test_device", true);
    OpenAt(21);
    ShowPage(livesPage);
    Tap("DevTabs");
    Tap("OpenDevMenu");
    Tap("Add0Life");
    Until("DEBUG 0 LIFE");
    Pass(TimeSpan::FromHours(1));
    Tap("TimeAddHourButton");
    EXPECT_EQ(World::FindAll<LiveRequestGameView>(Inactive::Include).size(), requests->BotRequests().size());
    Tap("SimulateHelp");
    EXPECT_EQ(requests->D_GetEarnedCoins(), 1);
    Tap("DeleteAllLives");
    EXPECT_EQ(Bank().HeldCount(), 0);
}

TEST(ResponseSchedule, IsAscendingAndInsideTheRequestAcrossMidnight)
{
    Random::Seed(3);
    const DateTime start(2026, 3, 4, 23, 59);
    const auto schedule = GenerationParameters::DrawResponseSchedule(start, start.AddHours(4), 6000, 500);
    // Stops the test on a short schedule, since front and back need an element and an empty list
    // would count as sorted. The start at 23:59 puts nearly all of the four hours on the next day.
    ASSERT_GT(schedule.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(schedule));
    EXPECT_GE(schedule.front(), 0);
    EXPECT_LE(schedule.back(), 4 * 3600);
}

TEST_F(HubTest, KeepsOneNotificationForTheMomentOfFullLives)
{
    StartAt(20);
    SceneObject::Create("Notifications")->Add<DezNotificationsManager>();
    RunFrames(2);
    SetAmount("lives", 4);
    SetAmount("lives", 3);

    const auto module = LocalNotifications::Instance();
    module->Initialize(true, "Title", LocalNotifications::Definitions());
    RunFrames(2);
    ASSERT_EQ(module->CustomNotifications().size(), 1u);
    const TimeSpan delay = module->CustomNotifications()[0].scheduledTime - DateTime::UtcNow();
    // Two lives are missing from five, so the moment lies two regeneration times ahead. The single
    // entry shows that the changes to 4 and then 3 didn't leave one each.
    EXPECT_NEAR(delay.TotalMinutes(), 2 * ValueAssets::LivesRegenerationMinutes().intValue, 0.1);

    SetAmount("lives", 5);
    EXPECT_TRUE(module->CustomNotifications().empty());
}

TEST_F(AdHubTest, AnEditionWithoutLivesSchedulesNoNotificationOfThem)
{
    StartAt(20);
    SceneObject::Create("Notifications")->Add<DezNotificationsManager>();
    const auto module = LocalNotifications::Instance();
    module->Initialize(true, "Title", LocalNotifications::Definitions());
    // A notification of the test's own, so that the check proves two things: none is added for the
    // missing lives, and those of others are left alone.
    module->ScheduleNotification(7, "Kept", TimeSpan::FromHours(1));
    RunFrames(2);
    SetAmount("lives", 3);
    RunFrames(2);
    ASSERT_EQ(module->CustomNotifications().size(), 1u);
    EXPECT_EQ(module->CustomNotifications()[0].id, 7);
}

}

}
