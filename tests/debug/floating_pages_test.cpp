/*
 * Drives the floating debug pages inside the running game: the seed panel, the core page, the
 * clock overlay and the tile game page. Each test marks the device as a test device, launches at a
 * chosen level, acts by tapping objects or typing into fields found by name, and then reads the
 * game's shared managers to see whether the page really changed them. The device file has to exist
 * before the launch. One test changes a static input radius and must put it back, because the
 * value is not tied to a scene.
 */
#include "../scenes/home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "debug/floating/app_time_debug_menu.h"
#include "debug/floating/debug_krl_floating_page.h"
#include "debug/floating/mahjong_debug_seed_system.h"
#include "drive/looks.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "metagame/clock/app_time.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/progression/level_attempt_data.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/format.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/level_data/journeys/main_journey.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"

namespace Tumbletile
{
namespace
{

// The text helpers search inactive fields as well, so a test can fill or read a page without first
// bringing it on screen.
class FloatingPagesTest : public HomeTest
{
protected:
    void LaunchOnTestDevice(int level)
    {
        // Written before the launch, so that the game finds the setting when it starts.
        DataFolder::Write("device.json", R"({"test_device": true})");
        LaunchAtHome(level);
    }

    // Sets every field whose owner has this name. When none matches, nothing happens and nothing
    // fails here, so a renamed field shows up only in a later expectation.
    void TypeInto(const std::string& field, const std::string& text)
    {
        for (const auto& input : World::FindAll<Ui::TextInput>(Inactive::Include))
        {
            if (input->Owner()->Name() == field)
                input->SetText(text);
        }
    }

    // Returns the first match. An empty result means either a blank field or no field of that
    // name.
    static std::string TextOf(const std::string& field)
    {
        for (const auto& input : World::FindAll<Ui::TextInput>(Inactive::Include))
        {
            if (input->Owner()->Name() == field)
                return input->Text();
        }
        return {};
    }

    // Goes by the text of the ban's reason, so banner bans placed for other reasons do not count.
    // The text has to match the overlay's own wording exactly.
    static bool OverlayBansBanners()
    {
        return std::ranges::any_of(AdVisibilityBanManager::Bans(ZQAdType::Banner), [](const AdVisibilityBan& ban) {
            return ban.BanReason() == "Online time debug On Screen";
        });
    }

    // Both accessors dereference Get() without a check, so the tests call them only after a
    // launch.
    static KrlDataManager& Krl() { return *KrlDataManager::Get(); }
    static AppTime& Clock() { return *AppTime::Get(); }
};

TEST_F(FloatingPagesTest, TheSeedPanelReadsItsFieldsBeforeItChangesAnything)
{
    LaunchOnTestDevice(20);
    PlayUntil([] { return Hub().LevelIsActive(); }, "the level");
    const auto panel = World::Find<MahjongDebugSeedSystem>(Inactive::Include);
    const int attempt = Krl().GetLevelAttemptData().AttemptNumber();

    // Each value could pass with a lenient parser: "7x" begins with a digit and "1e3" is a number
    // in float notation. The seed 12 beside it is valid, yet it must not be applied either, so the
    // override stays off and the attempt number does not move.
    for (const char* bad : {"7x", "seven", "1e3"})
    {
        TypeInto("SeedInput", "12");
        TypeInto("TilesInput", bad);
        panel->RestartLevelWithSeedOverride();
        EXPECT_FALSE(Krl().GetSeedSystem().overrideSeed) << bad;
        EXPECT_EQ(Krl().GetLevelAttemptData().AttemptNumber(), attempt) << bad;
    }
    // A fraction is no level number, so the load is ignored and the level stays at 20.
    TypeInto("SeedLevelInput", "5.5");
    panel->LoadLevel();
    EXPECT_EQ(Hub().GlobalLevelIndex(), 20);

    // The field takes the level's number as the player counts it; none below 1, and past the last the endless levels.
    TypeInto("SeedInput", "");
    // With seed and tiles both blank, the loads below must leave the override off, which is
    // checked after the loop.
    TypeInto("TilesInput", "");
    // Taken from the count itself, so the row stays beyond the last level when levels are added.
    const int pastTheLast = Krl().GetLevelCount() + 2;
    // Typed text on the left, resulting level on the right. "0" and "-3" are raised to 1, while
    // the number past the end is kept as typed and not cut to the count.
    const std::pair<std::string, int> rows[] = {
        {"5", 5}, {"1", 1}, {"0", 1}, {"-3", 1}, {ToText(pastTheLast), pastTheLast}};
    for (const auto& [typed, level] : rows)
    {
        TypeInto("SeedLevelInput", typed);
        panel->LoadLevel();
        EXPECT_EQ(Hub().GlobalLevelIndex(), level) << typed;
        // Waits for the loaded level's own text before the next row is typed, so that two loads do
        // not overlap.
        Until(Format("LEVEL {0}", level));
    }
    EXPECT_FALSE(Krl().GetSeedSystem().overrideSeed);

    // A deal shows the level's place in the progression, counted from 1, as the number to load it again.
    TypeInto("SeedLevelInput", "7");
    panel->LoadLevel();
    // Blanked so that the 7 expected below can come only from the deal and not from the typing
    // above.
    TypeInto("SeedLevelInput", "");
    Level level = MainJourney::Get()->GetLevel("orchard", 0).value();
    const auto kinds = TilesScriptablesDatabase::Get()->GetTilesGroup(MainJourney::Get()->themes.at(0)->groups);
    // The deal is run directly with the first "orchard" level. The field must still show 7, the
    // place of the level that was loaded, and not a number taken from the dealt level.
    LevelManager::Get()->ListWithIdsToCreate(kinds, level, level.GetTileSettingsForLevel().uniqueTilesCount, {});
    EXPECT_EQ(TextOf("SeedLevelInput"), "7");
}

TEST_F(FloatingPagesTest, TheSeedPanelOpensTheLevelWithItsSeedFromTheHomeScreen)
{
    LaunchOnTestDevice(20);
    Tap("Seed");
    TypeInto("SeedInput", "77");
    Tap("SeedRestart");
    // No level is active on the home screen, so the restart has to lead to the screen with this
    // button instead of giving anything up.
    Until("BoosterPlayButton");
    EXPECT_TRUE(Krl().GetSeedSystem().overrideSeed);
    EXPECT_EQ(Krl().GetSeedSystem().currentSeed, 77);
    // With no level to give up, nothing is refused and nothing reported.
    CheckClean();
}

TEST_F(FloatingPagesTest, TheSeedPanelRestartsALevelThatIsAlreadyBeingGivenUp)
{
    LaunchOnTestDevice(20);
    PlayUntil([] { return Hub().LevelIsActive(); }, "the level");
    Tap("PauseButton");
    Tap("Quit");
    Tap("QuitLevel");
    // Holds the test until the flow is in LevelAbandoned, so the seed restart arrives while the
    // level is already being given up and must not give it up a second time.
    RunUntil([] { return Hub().GetGameFlowState() == GameFlowState::LevelAbandoned; }, "the level given up");
    Tap("Seed");
    TypeInto("SeedInput", "77");
    Tap("SeedRestart");
    Until("BoosterPlayButton");
    EXPECT_EQ(Krl().GetSeedSystem().currentSeed, 77);
    // The level was given up once, and no step of the level flow was refused.
    CheckClean();
}

TEST_F(FloatingPagesTest, TheSeedPanelShowsTheHashAndTheFallbackOfTheLevelItDeals)
{
    LaunchOnTestDevice(20);
    PlayUntil([] { return Hub().LevelIsActive(); }, "the level");
    Tap("Seed");
    const int attempt = Krl().GetLevelAttemptData().AttemptNumber();
    // Before the first deal there is no fallback to show, which the panel writes as -1.
    Until(Format("Attempt: {0} fallback: -1", attempt));
    EXPECT_TRUE(Shows("no layered level dealt yet"));

    Level level = MainJourney::Get()->GetLevel("orchard", 0).value();
    // Set by hand so that the number can be recognised: after the deal the panel's fallback must
    // change from -1 to this 3.
    level.tries = 3;
    const auto kinds = TilesScriptablesDatabase::Get()->GetTilesGroup(MainJourney::Get()->themes.at(0)->groups);
    LevelManager::Get()->ListWithIdsToCreate(kinds, level, level.GetTileSettingsForLevel().uniqueTilesCount, {});
    Until(level.GetSHA256HashCode());
    Until(Format("Attempt: {0} fallback: 3", attempt));
    // The level being dealt is known only while the deal runs. The panel has to go on showing the
    // hash and the fallback after it has been cleared.
    EXPECT_FALSE(LevelManager::Get()->LevelBeingDealt());
    Tap("SeedResetTries");
    // Resetting the tries brings the attempt number back to 1 but leaves the fallback of the last
    // deal at 3.
    Until("Attempt: 1 fallback: 3");
}

TEST_F(FloatingPagesTest, TheCorePageChangesTheLivesAndTheStars)
{
    LaunchOnTestDevice(20);
    // A fixed start makes the sums plain: 3 and one added is 4, and two removed leaves 2.
    SetAmount("lives", 3);
    const int stars = DEZLeaderBoardController::TrackedStars();
    Tap("Core");
    Tap("CoreAddLife");
    EXPECT_EQ(Hub().GetInventoryAmountOf("lives"), 4);
    Tap("CoreRemoveLife");
    Tap("CoreRemoveLife");
    EXPECT_EQ(Hub().GetInventoryAmountOf("lives"), 2);
    EXPECT_FALSE(Shows("CoreStreak"));

    // The stars lie below the screen's edge at this size.
    for (const auto& button : World::FindAll<Ui::Button>(Inactive::Include))
        if (button->Owner()->Name() == "CorePlus50Stars")
            button->OnClick.Invoke();
    // Compared with the count read before the presses, so the test does not depend on how many
    // stars a launch starts with.
    EXPECT_EQ(DEZLeaderBoardController::TrackedStars(), stars + 50);
    const auto labels = World::FindAll<Ui::Label>(Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(
        labels, [&](const auto& label) { return label->Text() == Format("Total Stars: {0}", stars + 50); }));
}

TEST_F(FloatingPagesTest, EveryGoodThatTheCorePageOffersInTheEditionWithAdsCanBeAdded)
{
    // The edition is an option of the launch, so it has to be chosen before the game starts.
    Options().launch.config = GameConfig::Ad;
    LaunchOnTestDevice(20);
    Tap("Core");
    Tap("CoreGoods");
    int offered = 0;
    for (const auto& button : World::FindAll<Ui::Button>())
    {
        if (!button->Owner()->Name().starts_with("Add_"))
            continue;
        ++offered;
        // The lives and their bank belong to the other edition.
        EXPECT_NE(button->Owner()->Name(), "Add_lives");
        EXPECT_NE(button->Owner()->Name(), "Add_lives_bank");
        // The press itself is the check. No amount is read afterwards, so the test shows that each
        // offered good can be added, not how much of it arrives.
        button->OnClick.Invoke();
    }
    // Without a lower bound the test would pass on an empty list, because the loop would then
    // check nothing.
    EXPECT_GE(offered, 5);
}

TEST_F(FloatingPagesTest, TheCorePagesJumpToALevelShowsOnTheHomeScreenAtOnce)
{
    LaunchOnTestDevice(20);
    Tap("Core");
    TypeInto("CoreLevelInput", "120");
    Tap("CoreGoToLevel");
    Tap("Core");
    EXPECT_EQ(Hub().GlobalLevelIndex(), 120);
    // The player's number counts from 1 and the index in the progression from 0, so the typed 120
    // is level 120 at index 119.
    EXPECT_EQ(Hub().CurrentLevelIndexInProgression(), 119) << "the level that opens next";
    // The play button and the level badge, with no level played in between.
    Until("Level 120");
    Until("120");
}

TEST_F(FloatingPagesTest, ThePagesLieUnderTheDebugMenuAndOverTheGame)
{
    LaunchOnTestDevice(20);
    Tap("Core");
    Tap("CoreDebugMenu");
    Until("DebugClose");
    // A name without a tap point counts as covered here. The buttons still exist under the menu,
    // so looking for them by name alone would prove nothing.
    for (const char* page : {"Core", "Language", "Buttons", "CoreDebugMenu", "CoreGameClock"})
        EXPECT_FALSE(Sight::TapPoint(page)) << page << " lies over the debug menu";
    Tap("DebugClose");
    RunSeconds(1);
    // Back over the game.
    for (const char* page : {"Core", "Language", "Buttons", "CoreDebugMenu"})
        EXPECT_TRUE(Sight::TapPoint(page)) << page;
    // The clock button is left out of the loop above because this tap covers it: the button has to
    // be reachable again for the overlay to open.
    Tap("CoreGameClock");
    Until("ClockDayFront");
}

TEST_F(FloatingPagesTest, TheClockOverlayMovesByTypedWholeDaysAndKeepsItsValuesOnlyWhenAsked)
{
    // The block is a launch of its own that ends before the next one begins, so the checks after
    // it see only what was stored.
    EarlierLaunch([&] {
        LaunchOnTestDevice(20);
        AppTimeDebugMenu& overlay = *AppTimeDebugMenu::Instance();
        overlay.ShowPopup();
        // The time of day is dropped, so the clock running on during the test does not disturb the
        // comparisons.
        const DateTime start = Clock().CurrentDateTime().Date();
        // Blank, zero, a word and a fraction must all leave the date alone; only a whole number of
        // days other than zero moves it.
        for (const char* ignored : {"", "0", "two", "1.5"})
        {
            TypeInto("ClockDaysFrontInput", ignored);
            Tap("ClockDaysFront");
        }
        EXPECT_EQ(Clock().CurrentDateTime().Date(), start);
        TypeInto("ClockDaysBackInput", "3");
        Tap("ClockDaysBack");
        EXPECT_EQ(Clock().CurrentDateTime().Date(), start.AddDays(-3));
        Tap("ClockHourFront");
        EXPECT_TRUE(Clock().UseDebugValuesHour());
        EXPECT_TRUE(OverlayBansBanners());
        // The order of the steps counts: three days back and the hour come before this switch, the
        // internet setting and one more day come after it.
        Tap("ClockKeepValues");
        Tap("ClockInternetOff");
        // Moved after the switch, so that only what it keeps comes back.
        TypeInto("ClockDaysBackInput", "1");
        Tap("ClockDaysBack");
        // Gives the overlay time to store its values before the preferences are read.
        RunSeconds(1);
        EXPECT_EQ(Prefs::GetInt("debugHours"), 1);
        EXPECT_EQ(Prefs::GetInt(AppTimeDebugMenu::DebugInternetOff), 1);
        Tap("Close");
        // Closing lifts the ban on banners at once, while the overlay itself is expected to be
        // gone only a second later.
        EXPECT_FALSE(OverlayBansBanners());
        RunSeconds(1);
        EXPECT_FALSE(overlay.IsShown());
    });
    LaunchOnTestDevice(20);
    // Three days back before the switch and one after it make four, so both moves have to survive
    // into this launch.
    EXPECT_EQ(Clock().CurrentDateTime().Date(), Options().now.Date().AddDays(-4));
    EXPECT_FALSE(Clock().OnlineTimeConnected());
    EXPECT_TRUE(AppTimeDebugMenu::Instance()->SaveTime());

    // Resetting the hours resets the minutes too.
    AppTimeDebugMenu::Instance()->ShowPopup();
    Tap("ClockMinuteFront");
    EXPECT_TRUE(Clock().UseDebugValuesMinute());
    Tap("ClockResetHours");
    EXPECT_FALSE(Clock().UseDebugValuesHour());
    EXPECT_FALSE(Clock().UseDebugValuesMinute());
}

TEST_F(FloatingPagesTest, TheTileGamePageMovesTheInputRadiusAndHidesTheFloatingPages)
{
    LaunchOnTestDevice(20);
    // The radius is static, so the starting value is kept both for the comparisons and to be
    // written back afterwards.
    const float radius = TripleMatchRaycastLogic::InputCircleOverlapRadius;
    PressKey(Key::D);
    Tap("DebugTabs");
    ScrollTo(*this, "Mahjong tab");
    Tap("Mahjong tab");
    const TripleMatchRaycastLogic& raycast = *TripleMatchRaycastLogic::Instance();
    std::vector<int> rays;
    for (const char* button : {"Set Rays To Default Number", "Set Rays To Few", "Set Rays To Very Few"})
    {
        Tap(button);
        rays.push_back(raycast.MaxNumberOfRays());
    }
    // Only the order of the three settings is fixed, not their numbers, so the ray counts can be
    // tuned without touching the test.
    EXPECT_GT(rays[0], rays[1]);
    EXPECT_GT(rays[1], rays[2]);
    Tap("Increase Input Radius");
    Tap("Increase Input Radius");
    // One press moves the radius by 0.01. Two up give +0.02, and ten down from there give -0.08.
    // The tolerance takes up the rounding of repeated float steps.
    EXPECT_NEAR(TripleMatchRaycastLogic::InputCircleOverlapRadius, radius + 0.02f, 1e-5);
    for (int press = 0; press < 10; ++press)
        Tap("Decrease Input Radius");
    EXPECT_NEAR(TripleMatchRaycastLogic::InputCircleOverlapRadius, radius - 0.08f, 1e-5) << "no lower bound";
    TripleMatchRaycastLogic::InputCircleOverlapRadius = radius;

    // The button switches between showing and hiding. The first press asks for pages that are
    // already shown, so it takes the second to hide them, and the single press further down brings
    // them back.
    Tap("Open Debug Functions in GameView");
    Tap("Open Debug Functions in GameView");
    Tap("DebugClose");
    RunSeconds(1);
    for (const char* page : {"Core", "Language", "Buttons"})
        EXPECT_FALSE(Sight::TapPoint(page)) << page;
    // The key opens the menu without needing the floating pages, which are hidden at this point.
    PressKey(Key::D);
    Until("DebugClose");
    Tap("Open Debug Functions in GameView");
    Tap("DebugClose");
    RunSeconds(1);
    EXPECT_TRUE(Sight::TapPoint("Core"));
}

TEST_F(FloatingPagesTest, TheSkillEntriesSetTheCompletionTimeAndTheLevelFactsWaitForALevel)
{
    LaunchOnTestDevice(20);
    const auto skill = AGameplayManager::Get().As<GameplayManager>()->DebugGetSkillCategorization();
    // Entries 0 to 4 set rising times. Entry 9 lies outside the list and falls back to 400, the
    // same as entry 0.
    for (const auto& [entry, time] :
         {std::pair{0, 400.f}, {1, 600.f}, {2, 800.f}, {3, 1000.f}, {4, 1400.f}, {9, 400.f}})
    {
        DebugKrlFloatingPage::ChangeSkillCategorization(entry);
        EXPECT_EQ(skill->totalCompletionTime, time) << entry;
    }
    // The quickest group is listed first; the dropdown lists the slowest first.
    skill->calculated = true;
    // Reading an entry is not the reverse of setting one. Setting entry 3 gives 1000, while a time
    // of 1000 reads as entry 0.
    for (const auto& [time, entry] : {std::pair{300.f, 4}, {400.f, 3}, {600.f, 2}, {800.f, 1}, {1000.f, 0}})
    {
        skill->DebugOverrideTotalCompletionTime(time);
        EXPECT_EQ(DebugKrlFloatingPage::GetSkillDropdownValue(), entry) << "group " << skill->GetPlayerSkill();
    }
    skill->DebugOverrideTotalCompletionTime(800);
    Tap("Core");
    const auto dropdowns = World::FindAll<Ui::Dropdown>(Inactive::Include);
    const auto dropdown =
        *std::ranges::find(dropdowns, "KrlSkill", [](const auto& found) { return found->Owner()->Name(); });
    // Has to stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(dropdown->Options().empty());
    EXPECT_EQ(dropdown->Options().front(), "Group 1");
    // The 800 set above reads as entry 1. Showing it must not run the change handler, which would
    // replace the time with 600.
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(skill->totalCompletionTime, 800) << "showing the entry does not choose it";
    dropdown->SetValue(3);
    EXPECT_EQ(skill->totalCompletionTime, 1000);
    Tap("KrlDebug");
    RunFrames(2);
    // The group lies below the screen's edge at this size.
    const auto shown = [](const std::string& text) {
        return std::ranges::any_of(World::FindAll<Ui::Label>(),
                                   [&](const auto& label) { return label->Text() == text; });
    };
    // With no level open there are no facts to show, so names read N/A and counts read -1.
    EXPECT_TRUE(shown("tier: N/A"));
    EXPECT_TRUE(shown("distribution: N/A, assist: -1"));
    EXPECT_TRUE(shown("targets: -1\nnon targets: -1/-1"));
    // Sets the toggle's state directly, which works for toggles that cannot be tapped at this
    // screen size.
    const auto flip = [](const std::string& name, bool on) {
        for (const auto& toggle : World::FindAll<Ui::Toggle>())
            if (toggle->Owner()->Name() == name)
                toggle->SetIsOn(on);
    };
    const TripleMatchRaycastLogic& raycast = *TripleMatchRaycastLogic::Instance();
    flip("KrlRaysDefault", true);
    EXPECT_EQ(raycast.GetRaycastCollisionMethod(), RaycastCollisionMethod::Default);
    flip("KrlRaysNew", true);
    EXPECT_EQ(raycast.GetRaycastCollisionMethod(), RaycastCollisionMethod::NewMethod);
    flip("KrlRaysNew", false);
    EXPECT_EQ(raycast.GetRaycastCollisionMethod(), RaycastCollisionMethod::NewMethod) << "switching off does nothing";
}

}
}
