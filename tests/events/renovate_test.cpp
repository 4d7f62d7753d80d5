/*
 * Tests the renovation event from its settings up to whole play sessions: plain tests read
 * settings and records from JSON, and the RenovateTest fixtures launch the game, claim steps in
 * the room and come back after kills or days away. A tier is filled with tools, its steps are
 * claimed one by one, and the last claim leads through the renovation and the header's bar to the
 * payment, the chest and the next tier. Many tests cut that chain at some point and check that the
 * tier is still paid exactly once. Tests that change the record behind an open room have to call
 * SetupEventViewButtons, or the room goes on showing the old state.
 */
#include "../scenes/home_test.h"

#include "drive/way_through.h"

#include "engine/assets/asset_exception.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_dev_menu.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_event_view.h"
#include "events/renovate/renovate_header.h"
#include "events/renovate/renovate_home_button.h"
#include "events/renovate/renovate_panels.h"
#include "events/renovate/renovate_properties.h"
#include "events/renovate/renovation_button_controller.h"
#include "events/renovate/renovation_objects.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/rewards/reward_view.h"
#include "runtime/random.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>
#include <map>
#include <set>

namespace Tumbletile
{

namespace
{

// Reading also checks the settings, so a bad season throws a JsonException from here. The caller
// gets an object of its own and may change weights and lists freely.
std::unique_ptr<RenovateProperties> Read(const std::string& json)
{
    auto properties = std::make_unique<RenovateProperties>();
    ReadJson(Json::Parse(json), *properties, JsonMode::Strict);
    return properties;
}

/// The smallest settings that load: one theme, and the tiers and weights of a new asset.
std::string SettingsWith(const std::string& seasons)
{
    // The six reward entries stand for tiers 0 to 5; tier 0 is the start tier and pays nothing.
    // The tests set the tool weights themselves where they matter.
    return R"({"challengeName": "Renovate", "DynamicLevelActivation": {"durationDays": 7, "coolDownDays": 3},
        "renovateEvents": {"normalEvents": ["Cafe"], "seasonalEvents": [)" +
           seasons + R"(]}, "eventAssets": ["renovate/cafe"], "keys": ["Cafe"], "values": ["renovate/cafe"],
        "renovateRewards": [{"rewards": []}, {}, {}, {}, {}, {}]})";
}

// A season has only days and months, no year, so it comes round every year and each of its days
// has to exist in every year.
std::string Season(const std::string& name, int startDay, int startMonth, int endDay, int endMonth)
{
    return "{\"eventName\": \"" + name + "\", \"startDate\": {\"day\": " + std::to_string(startDay) +
           ", \"month\": " + std::to_string(startMonth) + "}, \"endDate\": {\"day\": " + std::to_string(endDay) +
           ", \"month\": " + std::to_string(endMonth) + "}}";
}

TEST(RenovateSettings, DrawsToolsByWeightWithoutEverPassingTheLastWeight)
{
    const auto read = Read(SettingsWith(""));
    RenovateProperties& properties = *read;
    // All the weight on the last entry: a draw at the very top would pass it.
    properties.probabilities = {0, 0, 1};
    std::set<int> counts;
    for (int draw = 0; draw < 500; ++draw)
        counts.insert(properties.GetAmountOfCollectablesForLevel());
    EXPECT_EQ(counts, std::set<int>{2});

    // Nine weights that add up to 1 allow 0 to 8 tools. Rounding in the sum of floats must not let
    // a draw run past the last position, so the largest count seen may be at most 8.
    properties.probabilities = {0.02f, 0.05f, 0.10f, 0.15f, 0.18f, 0.20f, 0.12f, 0.10f, 0.08f};
    for (int draw = 0; draw < 500; ++draw)
        counts.insert(properties.GetAmountOfCollectablesForLevel());
    EXPECT_LE(*counts.rbegin(), 8);

    // With no weight at all there is nothing to draw from, and an exception is expected instead of
    // a silent 0.
    properties.probabilities = {0, 0};
    EXPECT_THROW(properties.GetAmountOfCollectablesForLevel(), InvalidOperationException);
}

TEST(RenovateSettings, GivesToolsOnlyToUnfinishedStepsOfTheTier)
{
    const auto read = Read(SettingsWith(""));
    RenovateProperties& properties = *read;
    // Fixes the draw at four tools for a level, so that only their spread over the steps is left
    // to chance.
    properties.probabilities = {0, 0, 0, 0, 1};
    // The callback tells for a step how many tools it has and how many it needs. Here every step
    // is full, so the level must carry nothing.
    const auto finished = [](int) { return std::pair(20, 20); };
    EXPECT_TRUE(properties.GetCollectablesOfLevel(1, finished).empty());

    // Step 2 is done; 3 and 4 share the four tools, listed in the order of their first tool.
    const auto tools =
        properties.GetCollectablesOfLevel(1, [](int step) { return step == 2 ? std::pair(25, 20) : std::pair(0, 20); });
    int total = 0;
    // The first tier's tools belong to steps 2, 3 and 4. Step 2 is past its need with 25 of 20, so
    // only 3 and 4 may appear, with no more than four tools between them.
    for (const auto& [step, count] : tools)
    {
        EXPECT_TRUE(step == 3 || step == 4);
        total += count;
    }
    EXPECT_LE(total, 4);
    // With every step open each tool lands on one of them.
    int landed = 0;
    for (const auto& [step, count] : properties.GetCollectablesOfLevel(1, [](int) { return std::pair(0, 20); }))
    {
        // A step that got nothing must not be listed, so every entry has at least one tool and the
        // entries add up to all four.
        EXPECT_GE(count, 1) << step;
        landed += count;
    }
    EXPECT_EQ(landed, 4);
    // Tier numbers outside the range go to the nearest tier, 0 or 5, whereas an unknown step
    // number throws. Code that passes a step therefore has to have a valid one.
    EXPECT_EQ(properties.GetTierOptionsBasedOnIndex(-3).TierNumber, 0);
    EXPECT_EQ(properties.GetTierOptionsBasedOnIndex(40).TierNumber, 5);
    EXPECT_EQ(properties.GetStepBasedOnStepIndex(16).RequiredAmount, 200);
    EXPECT_THROW(properties.GetStepBasedOnStepIndex(17), InvalidOperationException);
}

TEST(RenovateSettings, KeepsTheThemesWhenARemoteListNamesNoneThatHasContent)
{
    const auto read = Read(SettingsWith(""));
    RenovateProperties& properties = *read;
    // Neither name has content in these settings. Taking the list over would leave no theme to
    // choose, so the earlier list stays.
    properties.UpdateNormalEventsFromRemoteConfig({"Garden", "Castle"});
    EXPECT_EQ(properties.renovateEvents.normalEvents, std::vector<std::string>{"Cafe"});
    // Starts with the opposite of the expected answer, so the check fails if GetEventName does not
    // write it.
    bool seasonal = true;
    EXPECT_EQ(properties.GetEventName(DateTime(2026, 5, 1), 7, seasonal), "Cafe");
    EXPECT_FALSE(seasonal);

    // Names without content are dropped and the others are kept as they come, repeats included, so
    // the result is Cafe twice.
    properties.UpdateNormalEventsFromRemoteConfig({"Garden", "Cafe", "Cafe"});
    EXPECT_EQ(properties.renovateEvents.normalEvents, (std::vector<std::string>{"Cafe", "Cafe"}));
}

TEST(RenovateSettings, RefusesSeasonsThatSomeYearsLackOrThatHaveNoContent)
{
    struct Case
    {
        std::string season;
        std::string complaint;
    };
    // 29 February exists only in leap years and 31 April in none, so both are refused while the
    // settings are read. The third row has sound dates but names a theme without content.
    const Case cases[] = {
        {Season("Cafe", 20, 2, 29, 2), "29/2 is not a day of every year"},
        {Season("Cafe", 31, 4, 2, 5), "31/4 is not a day of every year"},
        {Season("Garden", 1, 6, 30, 6), "\"Garden\" has no content"},
    };
    for (const Case& entry : cases)
    {
        try
        {
            Read(SettingsWith(entry.season));
            // Reached only if the settings were accepted, which is the failure this loop looks
            // for.
            ADD_FAILURE() << entry.season;
        }
        catch (const JsonException& error)
        {
            EXPECT_NE(error.Message().find(entry.complaint), std::string::npos) << error.Message();
            // The message must also name the list it is about, so that whoever edits the settings
            // can find the entry.
            EXPECT_NE(error.Message().find("seasonalEvents"), std::string::npos) << error.Message();
        }
    }

    const auto read = Read(SettingsWith(Season("Cafe", 1, 12, 23, 12)));
    const RenovateProperties& properties = *read;
    // The last day belongs to the season: 23 December still has it and the 24th does not.
    EXPECT_EQ(properties.GetEventNameByDate(DateTime(2026, 12, 23)), "Cafe");
    EXPECT_EQ(properties.GetEventNameByDate(DateTime(2026, 12, 24)), "");
    bool seasonal = false;
    // A year later the season applies again, and it goes before the normal themes.
    EXPECT_EQ(properties.GetEventName(DateTime(2027, 12, 5), 0, seasonal), "Cafe");
    EXPECT_TRUE(seasonal);
}

TEST(RenovateSettings, TheShippedSettingsAndThemeLoad)
{
    RenovateProperties properties;
    // Reads the settings that ship with the game, so an edit that breaks them is caught here
    // before any launch.
    Assets::LoadInto("config/challenges/renovate.json", properties);
    ASSERT_EQ(properties.renovateRewards.size(), 6u);
    EXPECT_TRUE(properties.renovateRewards[0].rewards.empty());
    // Month times 100 plus day puts dates of a year in order: 1 December is 1201 and 23 December
    // is 1223. A season may therefore not run over the end of the year.
    for (const RenovateSeasonalEvent& season : properties.renovateEvents.seasonalEvents)
        EXPECT_LE(season.startDate.month * 100 + season.startDate.day, season.endDate.month * 100 + season.endDate.day);

    const auto cafe = Assets::Load<RenovateEventContent>("config/renovate/cafe.json");
    EXPECT_EQ(cafe.templateViewOfEvent.stepLocations.size(), 16u);
    EXPECT_EQ(cafe.templateViewOfEvent.stepAnimationObjects.size(), 17u);
    // Covers the start step and the three tool steps of each of the five tiers: 1 + 5 * 3 = 16.
    // Asking for a seventeenth gives nothing.
    for (int step = 1; step <= 16; ++step)
    {
        ASSERT_TRUE(cafe.eventConfiguration.GetStep(step));
        // Every step changes the room.
        EXPECT_FALSE(cafe.templateViewOfEvent.stepAnimationObjects.at(step).renovationSubsteps.empty()) << step;
    }
    EXPECT_FALSE(cafe.eventConfiguration.GetStep(17));
}

// The chest number is 6 minus the tier, so tier 1 gets T5 and tier 5 gets T1.
TEST(RenovateSettings, EachTierOpensALargerChest)
{
    const std::pair<int, AnimationOrigin> chests[] = {{1, AnimationOrigin::TOURNAMENT_T5},
                                                      {2, AnimationOrigin::TOURNAMENT_T4},
                                                      {3, AnimationOrigin::TOURNAMENT_T3},
                                                      {4, AnimationOrigin::TOURNAMENT_T2},
                                                      {5, AnimationOrigin::TOURNAMENT_T1}};
    for (const auto& [tier, chest] : chests)
        EXPECT_EQ(RenovateProperties::GetChestViewBasedOnTierIndex(tier), chest) << tier;
    // Tier 0 pays nothing and a sixth does not exist, so neither has a chest.
    for (const int tier : {0, 6})
        EXPECT_THROW(RenovateProperties::GetChestViewBasedOnTierIndex(tier), InvalidOperationException) << tier;
}

/// The record as the game stores it: every member under its name, in its place, each with a value of its own.
TEST(RenovateRecord, ReadsAndWritesItsStoredMembersByNameAndInOrder)
{
    // Neighbouring values differ where they can, so two members that were swapped would show. The
    // two tick values are 6,048,000,000,000 apart, which at ten million a second is seven days,
    // the length of the period.
    const std::string stored =
        R"({"EventEndTime":639087840000000000,"FirstTimeShowing":false,"WaitingStart":true,"IsCompleted":false,)"
        R"("FirstTimeOfTheWeek":true,"ForceOpenView":false,"ShouldShowExpired":true,)"
        R"("TierSave":{"tierNumber":2,"stepData":[{"stepType":1,"currentAmount":0,"requiredAmount":0,"claimed":true},)"
        R"({"stepType":3,"currentAmount":25,"requiredAmount":20,"claimed":false}]},"CurrentAnalyticsStep":4,)"
        R"("ProperActivationDate":"2026-03-04T00:00:00","EventActivated":true,"AmountOfTimesActivated":3,)"
        R"("RenovateState":2,"DateStateUpdated":639081792000000000,"LastEventIndex":5,"SelectedEvent":"Cafe",)"
        R"("LastSelectedEvent":"Garden"})";
    const auto record = FromJsonText<RenovateDataClass>(stored, JsonMode::Strict);
    // Compared as text, so a changed name, order or number format fails even if the values would
    // still read back. Records already stored on devices depend on these names.
    EXPECT_EQ(ToJsonText(record), stored);

    EXPECT_EQ(record.eventEndTime, 639087840000000000);
    EXPECT_FALSE(record.firstTimeShowing);
    EXPECT_TRUE(record.waitingStart);
    EXPECT_FALSE(record.isCompleted);
    EXPECT_TRUE(record.firstTimeOfTheWeek);
    EXPECT_FALSE(record.forceOpenView);
    // The stored name of this member is ShouldShowExpired, so it cannot be found in the JSON under
    // the name it has in the code.
    EXPECT_TRUE(record.isExpired);
    ASSERT_TRUE(record.tierSave);
    EXPECT_EQ(record.tierSave->tierNumber, 2);
    ASSERT_EQ(record.tierSave->stepData.size(), 2u);
    const RenovateTierStepSaveData& step = record.tierSave->stepData[1];
    EXPECT_EQ(step.stepType, 3);
    EXPECT_EQ(step.currentAmount, 25);
    EXPECT_EQ(step.requiredAmount, 20);
    EXPECT_FALSE(step.claimed);
    EXPECT_TRUE(record.tierSave->stepData[0].claimed);
    EXPECT_EQ(record.currentAnalyticsStep, 4);
    EXPECT_EQ(record.properActivationDate, DateTime(2026, 3, 4));
    EXPECT_TRUE(record.eventActivated);
    EXPECT_EQ(record.amountOfTimesActivated, 3);
    // The state is stored as a number, here 2. Giving the values of the enum another order would
    // change the meaning of stored records.
    EXPECT_EQ(record.state, RenovateState::Active);
    EXPECT_EQ(record.dateStateUpdated, DateTime(2026, 3, 4).Ticks());
    EXPECT_EQ(record.lastEventIndex, 5);
    EXPECT_EQ(record.selectedEvent, "Cafe");
    EXPECT_EQ(record.lastSelectedEvent, "Garden");

    // A fresh record has no tier yet, and names no theme.
    EXPECT_EQ(ToJsonText(RenovateDataClass()),
              R"({"EventEndTime":0,"FirstTimeShowing":true,"WaitingStart":false,"IsCompleted":false,)"
              R"("FirstTimeOfTheWeek":false,"ForceOpenView":false,"ShouldShowExpired":false,"TierSave":null,)"
              R"("CurrentAnalyticsStep":0,"ProperActivationDate":"0001-01-01T00:00:00","EventActivated":false,)"
              R"("AmountOfTimesActivated":0,"RenovateState":0,"DateStateUpdated":0,"LastEventIndex":0,)"
              R"("SelectedEvent":null,"LastSelectedEvent":null})");
}

TEST(RenovateHomeButtonRules, StacksTheLabelsOfEachStepAroundTheMiddle)
{
    // Labels of height 100 with a gap of 10 lie 110 apart, and the stack is centred on 0. Three
    // give 110, 0 and -110; two give 55 and -55.
    EXPECT_EQ(RenovateHomeButton::CalculateTokenPositions(3, 100, 10), (std::vector<float>{110, 0, -110}));
    EXPECT_EQ(RenovateHomeButton::CalculateTokenPositions(2, 100, 10), (std::vector<float>{55, -55}));
    EXPECT_EQ(RenovateHomeButton::CalculateTokenPositions(1, 100, 10), (std::vector<float>{0}));
    using Title = std::pair<std::string, std::string>;
    // The title is a pair of a text key made from the theme's name and an English text made from
    // the same name in capitals.
    EXPECT_EQ(RenovateViewActivator::TitleOf("garden"), Title("dez_renovate_event_title_garden", "GARDEN RENOVATION"));
    EXPECT_EQ(RenovateViewActivator::TitleOf(""), Title("dez_renovate_event_title_", "RENOVATE EVENT"));
}

// Stands in the popup queue and notes whether it was ever shown, so a test can tell that the queue
// did not move on.
struct WaitingPopup : Tracked, IPopup
{
    void Show() override { shown = true; }

    bool shown = false;
};

// Drives the event in a launched game. Its accessors go through the controller and the record in
// memory, so they need a launch that has got that far.
class RenovateTest : public HomeTest
{
protected:
    static RenovateController& Renovate() { return *RenovateController::Get(); }
    static RenovateDataManager& Record() { return Renovate().Record(); }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    // 0 is the start tier, 1 to 5 are the tiers that pay, and 6 is the number left once the last
    // one has been paid.
    static int Tier() { return Record().GetCurrentTierData().tierNumber; }

    /// The first object of that name under `root`, shown or not.
    static Ref<SceneObject> Below(const Ref<SceneObject>& root, std::string_view name)
    {
        // Searches with a stack of its own. Children are pushed in order and taken from the back,
        // so among objects of the same name the one in a later branch is found first.
        std::vector<Ref<SceneObject>> open = {root};
        while (!open.empty())
        {
            const Ref<SceneObject> object = open.back();
            open.pop_back();
            if (object->Name() == name)
                return object;
            for (const Ref<SceneObject>& child : object->Children())
                open.push_back(child);
        }
        // Throwing stops the test with the name that was sought, where an empty reference would
        // fail further on with no hint.
        throw std::runtime_error("nothing is called " + std::string(name));
    }

    /// The start popup shows at the event's level; its start button opens the room, whose start step is claimed.
    void StartTheEvent()
    {
        LaunchAtHome(60);
        StartRenovation();
    }

    /// Taps through the chest of a tier's rewards.
    void OpenTheChest()
    {
        Until("ChestScene");
        constexpr std::string_view chestButtons[] = {"OpenChest", "ChestTap", "Claim", "Continue"};
        // The chest takes an unknown number of taps, so the first button that shows is tapped, and
        // half a second passes when there is none. The limit of 40 rounds keeps a chest that never
        // closes from running on for good; Gone then reports it.
        for (int tap = 0; tap < 40 && Shows("ChestScene"); ++tap)
        {
            if (!WayThrough::TapFirstOf(*this, chestButtons))
                RunSeconds(0.5);
        }
        Gone("ChestScene");
    }

    /// Moves a started room on to its last tier, with every step of the tiers before it claimed.
    static void ReachTheLastTier()
    {
        const RenovateProperties& settings = Renovate().GetCastProperties();
        // The number comes from the settings. The record lists the steps of all tiers up to the
        // current one, so the last tier needs all sixteen entries.
        RenovateTierSaveData tier{.tierNumber = settings.GetMaximumTierID(), .stepData = {}};
        for (int step = 1; step <= 16; ++step)
        {
            const int required = settings.GetStepBasedOnStepIndex(step).RequiredAmount;
            // Steps 1 to 13 belong to the start and to tiers 1 to 4, and 14 to 16 to the last
            // tier. The claimed ones have all their tools and the open ones have none.
            const bool claimed = step <= 13;
            tier.stepData.push_back({.stepType = step,
                                     .currentAmount = claimed ? required : 0,
                                     .requiredAmount = required,
                                     .claimed = claimed});
        }
        // Only the record changes. A room that is open has to be told through
        // SetupEventViewButtons afterwards.
        Record().SetTierData(std::move(tier));
    }

    /// The coins that the top bar counts.
    static std::string ShownCoins()
    {
        // Reads the text on the screen, which can lag behind the inventory that Coins() reports.
        for (const auto& label : World::FindAll<Ui::Label>())
            if (label->Owner()->Name() == "CoinsAmount")
                return label->Text();
        return "";
    }

    /// Invokes every button of that name, shown or not: the test menus' stand folded away.
    static void Press(const std::string& name)
    {
        for (const auto& button : World::FindAll<Ui::Button>(Inactive::Include))
            if (button->Owner()->Name() == name)
                button->OnClick.Invoke();
    }

    /// Whether each of the room's pieces shows.
    static std::map<std::string, bool> RoomPieces()
    {
        std::map<std::string, bool> pieces;
        // The piece's own object is listed whatever it shows; its first child is what is switched
        // on and off, so that child's state is the answer.
        for (const auto& object : World::FindAll<RenovationObject>(Inactive::Include))
            pieces[object->Owner()->Name()] = object->Owner()->Child(0)->ActiveSelf();
        return pieces;
    }

    /// Fills the steps of the tier and claims all but the last, in the open room.
    void ClaimAllButOne()
    {
        // Gives the steps their tools without any play.
        Record().CompleteSteps();
        // Makes the amounts of the last visit equal to the current ones. Otherwise the room would
        // treat the tools as newly won and fly them in before it offered a claim.
        Record().SyncTierDataWithPrevStepAmount();
        Renovate().SetupEventViewButtons();
        // A tier has three tool steps, so two claims leave one. Which step is left depends on
        // which button the tap finds, and callers have to look it up.
        for (int claim = 0; claim < 2; ++claim)
        {
            RunSeconds(0.5);
            Tap("StepClaim");
            // Long enough for the renovation to play and for the other buttons to come back,
            // without which the next tap would find nothing.
            RunSeconds(6);
        }
    }
};

// Follows a new player from the offer through the start step to the first tools.
TEST_F(RenovateTest, APlayerStartsTheCafeAndItsStartStepOpensTheFirstTier)
{
    LaunchAtHome(60);
    EXPECT_TRUE(Record().GetEventActivated());
    EXPECT_EQ(Record().GetSelectedEvent(), "Cafe");
    EXPECT_TRUE(Record().GetWaitingStart());
    EXPECT_TRUE(Renovate().IsEventPeriodActive());
    // Before the start the tier holds only the start step, which no tool fills.
    EXPECT_TRUE(Renovate().GetCollectablesGameplayData().empty());

    Tap("RenovateButton");
    // A popup that waits in the queue comes after the room.
    WaitingPopup waiting;
    // Put in the queue while the start popup is open, so the queue has something it could show
    // between that popup and the room.
    PopupManager::Instance().ForceAddToQueue(&waiting);
    Tap("RenovateStart");
    Until("StepClaim");
    EXPECT_FALSE(waiting.shown);
    EXPECT_TRUE(Shows("Tap to clear up the old café!"));
    // Read from Prefs, to show that the start has been stored and not only counted in memory.
    EXPECT_EQ(Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE))["AmountOfTimesActivated"].AsInt(), 1);
    EXPECT_FALSE(Record().GetWaitingStart());
    // As with other events, this flag is true from the start of a room until it is finished or its
    // end has been dealt with.
    EXPECT_TRUE(Record().GetIsExpired());
    RunSeconds(0.5);
    Tap("StepClaim");
    Until("RenovateInfoOk");
    EXPECT_FALSE(Shows("Tap to clear up the old café!"));
    EXPECT_EQ(Tier(), 1);
    EXPECT_EQ(Prefs::GetString(RenovateController::StateKey), "20260304");
    EXPECT_EQ(Record().GetCurrentAnalyticsStep(), 1);
    // The start step stays in the list, now claimed, and the three steps of the first tier join
    // it.
    EXPECT_EQ(Record().GetCurrentTierData().stepData.size(), 4u);

    // Now won levels drop tools on the steps of the tier.
    Record().GetCurrentTierData();
    const auto tools = Renovate().GetCollectablesGameplayData();
    // Hands back what the level carried, as the end of a won level does. The variation index is
    // the number of the step that the tool belongs to.
    for (const CollectableGameplayData& entry : tools)
        Renovate().NotifyCollectableObtained(entry.AmountToInstantiate, entry.IconVariationIndex);
    int booked = 0;
    // The steps began with no tools, so their sum has to equal what was dropped. A tool booked on
    // a wrong step would make it smaller.
    for (int step = 2; step <= 4; ++step)
        booked += Record().GetAmountOfStep(step);
    int dropped = 0;
    for (const CollectableGameplayData& entry : tools)
        dropped += entry.AmountToInstantiate;
    EXPECT_EQ(booked, dropped);
}

TEST_F(RenovateTest, TheMarkOfAnEventWaitingForItsStartNeedsTheClockOnline)
{
    // Looks the mark up on every call and asks whether it shows with all its parents, because a
    // mark that is switched on under a hidden parent is not seen.
    const auto marked = [] { return Below(Renovate().HomeButton()->Owner(), "NotificationDot")->ActiveInHierarchy(); };
    LaunchAtHome(60);
    ASSERT_TRUE(Record().GetWaitingStart());
    EXPECT_TRUE(marked());
    AppTime::Get()->DebugInternetOff(true);
    // The button is told directly, so the test does not depend on when the game next looks at the
    // connection.
    Renovate().HomeButton()->HasInternetConnection(false);
    EXPECT_FALSE(marked());
    // Only the mark goes away. The offer itself has to last until the connection is back.
    EXPECT_TRUE(Record().GetWaitingStart());
}

TEST_F(RenovateTest, AStepOffersItsClaimOnlyOnceItHasAllItsTools)
{
    StartTheEvent();
    const int required = Record().GetStepData(2).requiredAmount;
    // One tool short of the requirement, which is the nearest amount that must not offer a claim.
    Record().IncreaseStepAmount(2, required - 1);
    Record().SyncTierDataWithPrevStepAmount();
    Renovate().SetupEventViewButtons();
    RunSeconds(1);
    EXPECT_FALSE(Shows("StepClaim"));
    // The last tool brings the amount to exactly the requirement, and that is enough.
    Record().IncreaseStepAmount(2, 1);
    Record().SyncTierDataWithPrevStepAmount();
    Renovate().SetupEventViewButtons();
    Until("StepClaim");

    // While the claimed step pulses the others step aside, and they come back once its renovation has played.
    const auto alphaOf = [](int step) {
        for (const auto& button : Renovate().GetRenovateMain()->Current()->Buttons())
        {
            if (button->StepId() == step)
                return button->Owner()->Get<Ui::CanvasGroup>()->Alpha();
        }
        // Throws instead of returning an alpha, since any number could pass for a real reading.
        throw std::runtime_error("no button for step " + std::to_string(step));
    };
    RunSeconds(0.5);
    Tap("StepClaim");
    // Early in the claim's pulse: the tapped button is still fully visible and the other two have
    // faded out.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(alphaOf(2), 1);
    EXPECT_FLOAT_EQ(alphaOf(3), 0);
    EXPECT_FLOAT_EQ(alphaOf(4), 0);
    // By now the renovation has played, and the two open steps must have their buttons back.
    RunSeconds(6);
    EXPECT_FLOAT_EQ(alphaOf(3), 1);
    EXPECT_FLOAT_EQ(alphaOf(4), 1);
}

TEST_F(RenovateTest, ToolsWonSinceTheLastVisitFlyInOnceAndThenCount)
{
    StartTheEvent();
    Tap("Close");
    Gone("RenovatePlay");
    const int required = Record().GetStepData(2).requiredAmount;
    // The amounts of the last visit are deliberately not brought up to date. The difference of 2
    // is what makes the room fly a +2 in.
    Record().IncreaseStepAmount(2, 2);
    Tap("RenovateButton");
    Until("+2");
    Until(Format("2/{0}", required));
    // Once the tools have landed they count as seen, so the next visit does not fly them again.
    const int* seen = Record().GetPreviousTierStepAmounts().Find(2);
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, 2);

    // All of them: once the fly-in lands the step offers its claim.
    Tap("Close");
    Gone("RenovatePlay");
    // Two tools were seen before, so the rest fill the step to its requirement. The claim has to
    // wait for this fly-in.
    Record().IncreaseStepAmount(2, required - 2);
    Tap("RenovateButton");
    Until("StepClaim");
}

TEST_F(RenovateTest, AClaimMarkShowsForAStepThatPassedItsRequirement)
{
    StartTheEvent();
    Tap("Close");
    Gone("RenovatePlay");
    // Added in one go and without a visit, so the amount can go beyond what the step needs; the
    // mark must not depend on the two being equal.
    Record().IncreaseStepAmount(3, 25);
    Renovate().CheckButtonsForAttentionIcon();
    EXPECT_TRUE(Renovate().HomeButton()->IsClaimMarkShown());
    // The room opens by itself to show the full step.
    EXPECT_EQ(Renovate().HandlePopupToShow(), Ref<IPopup>(Renovate().GetRenovateMain()));
    Record().SetStepAsClaimed(3);
    Renovate().CheckButtonsForAttentionIcon();
    EXPECT_FALSE(Renovate().HomeButton()->IsClaimMarkShown()) << "a claimed step asks for nothing";
}

TEST_F(RenovateTest, AStartedRoomStaysOpenWhenItsLevelIsRaisedButDropsNoToolsOffline)
{
    StartTheEvent();
    Tap("Close");
    Gone("RenovatePlay");
    // Proves that a level carries tools before the changes, so the empty answer at the end is due
    // to the lost connection.
    ASSERT_FALSE(Renovate().GetCollectablesGameplayData().empty());
    GameConfiguration::Get().renovateProperties->minimumLevel = 500;
    // Makes the event work out its dates and state again after the level was raised, which is when
    // a started room could wrongly be locked.
    Renovate().ForceUpdateDates();
    EXPECT_TRUE(Renovate().IsUnlocked());
    EXPECT_TRUE(Renovate().IsEventPeriodActive());
    EXPECT_FALSE(Renovate().GetCollectablesGameplayData().empty());

    AppTime::Get()->DebugInternetOff(true);
    EXPECT_TRUE(Renovate().GetCollectablesGameplayData().empty());
}

TEST_F(RenovateTest, APeriodRestsForItsCooldownAndTheNextStartsTheRoomAnew)
{
    EarlierLaunch([&] { StartTheEvent(); });
    // The period lasts seven days, so this is the first moment of its rest.
    StayAway(TimeSpan::FromDays(7));
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
        // The state is kept in Prefs because the record in memory belongs to a launch that is over
        // by the time it is compared.
        Prefs::SetInt("state-after-the-period", static_cast<int>(Record().GetState()));
    });
    // Three days of rest are over, and the next period begins with a room at tier 0.
    StayAway(TimeSpan::FromDays(3));
    LaunchGame();
    GoHome();
    EXPECT_EQ(Prefs::GetInt("state-after-the-period"), static_cast<int>(RenovateState::Cooldown));
    EXPECT_EQ(Record().GetState(), RenovateState::Active);
    EXPECT_TRUE(Renovate().IsEventPeriodActive());
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(Record().GetIsExpired());
}

/// A period whose state turns active in a launch that ends before anything more of the event is stored, in an edition;
/// and whether its record was written before the theme was stored with the state, and so lacks it.
struct QuietTurn
{
    // Also used as the name of the test case.
    std::string name;
    // Used when a row does not give an edition.
    GameConfig edition = GameConfig::Iap;
    // True for the rows in which the test takes the theme out of the stored record before the last
    // launch.
    bool writtenWithoutTheme = false;
};

class RenovateQuietTurnTest : public RenovateTest, public testing::WithParamInterface<QuietTurn>
{
};

TEST_P(RenovateQuietTurnTest, KeepsTheThemeItChoseAndLoadsItsContentTheNextDay)
{
    Options().launch.config = GetParam().edition;
    // Begun on its first day, the period rests from the first launch after its seven days, two weeks on, for three
    // days; the next turns active then, while the cycle that counts from the first day rests, and sets no end.
    EarlierLaunch([&] { StartTheEvent(); });
    // The player is away for the end of the period, so its rest is counted from the day of this
    // launch and not from the day the period ran out.
    StayAway(TimeSpan::FromDays(14));
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
    });
    StayAway(TimeSpan::FromDays(3));
    EarlierLaunch([&] {
        LaunchGame();
        // The game is closed before the home screen offers anything.
        RunUntil([] { return RenovateController::Get() && Renovate().CanProceedToGameplay(); }, "the theme's content");
        ASSERT_EQ(Record().GetState(), RenovateState::Active);
        // No days in this state means that it turned active in this very launch, which is the
        // situation that the test needs.
        ASSERT_EQ(Record().GetDaysInSameState(AppTime::Get()->CurrentDateTime().Date()), 0);
    });
    StayAway(TimeSpan::FromDays(1));
    OpenData();
    Json stored = Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE));
    // Checked in the stored record, before the next launch has a chance to choose a theme again.
    EXPECT_EQ(stored["SelectedEvent"].AsString(), "Cafe") << "stored with the state that chose it";
    // Turns the record into one from a game that did not yet store the theme with the state. The
    // launch has to choose one by itself.
    if (GetParam().writtenWithoutTheme)
    {
        stored.Set("SelectedEvent", Json(""));
        Prefs::SetString(RenovateDataManager::KEY_FOR_SAVE, stored.ToString());
    }

    const LogRecorder log;
    LaunchGame();
    GoHome();
    // Without a theme there would be no content to load, and the launch would sit out its full
    // wait of five seconds.
    EXPECT_EQ(log.Count("Waited more than 5 seconds for Renovate content to load"), 0);
    EXPECT_FALSE(Record().GetSelectedEvent().empty());
    EXPECT_TRUE(RenovateEventLoader::Instance()->DidDoFirstLoad());
    // The theme in use has also been written, so a further launch will find it.
    EXPECT_EQ(Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE))["SelectedEvent"].AsString(),
              Record().GetSelectedEvent());
    CheckClean();
}

INSTANTIATE_TEST_SUITE_P(Turns, RenovateQuietTurnTest,
                         testing::ValuesIn(InBothEditions<QuietTurn>({
                             {"AsStored"},
                             {"WrittenWithoutTheTheme", GameConfig::Iap, true},
                         })),
                         [](const auto& info) { return info.param.name; });

/// A stored state, date or end of a room begun this period that the event cannot have.
class RenovateDamagedDateTest : public RenovateTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(RenovateDamagedDateTest, IsReportedOnceAndTheRoomGoesOnInItsPeriod)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        StartTheEvent();
        ASSERT_EQ(Tier(), 1);
    });
    // One day into a period of seven, so the room has every right to go on.
    StayAway(TimeSpan::FromDays(1));
    OpenData();
    // Changes one member and leaves the rest of the record sound, so the others are there to work
    // the right value out from.
    SetStoredMember(RenovateDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("RENOVATE_SAVE_KEY is damaged"), 1);
    EXPECT_EQ(Record().GetState(), RenovateState::Active);
    // The day the period began has been kept or recovered: one day away counts as one day in the
    // state, not as a new beginning.
    EXPECT_EQ(Record().GetDaysInSameState(AppTime::Get()->CurrentDateTime().Date()), 1);
    EXPECT_TRUE(Renovate().IsEventPeriodActive());
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_EQ(Tier(), 1);
    EXPECT_TRUE(Shows("RenovateButton"));
}

std::vector<DamagedMember> DamagedRenovateDates()
{
    // As a date in ticks this is a few minutes after the start of year 1, and as a state it is far
    // beyond the known ones, so it suits both members.
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    // Tries the values just outside the known states on both sides, and one far away.
    std::vector<DamagedMember> rows = DamagedMembers({"RenovateState"}, {-1, 4, Largest});
    std::ranges::copy(DamagedMembers({"DateStateUpdated"}, {-1, -5, Largest}), std::back_inserter(rows));
    std::ranges::copy(DamagedMembers({"EventEndTime"}, {-1, -5}), std::back_inserter(rows));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Members, RenovateDamagedDateTest, testing::ValuesIn(DamagedRenovateDates()),
                         NameOfDamagedMember);

TEST_F(RenovateTest, AStoredStepThatNoTierHoldsIsReportedOnceAndDropped)
{
    EarlierLaunch([&] {
        StartTheEvent();
        // A played level puts ordinary progress into the record first, so the damage lies next to
        // real data.
        Play(1);
        GoHome();
    });
    OpenData();
    Json stored = Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE));
    // A reference into the parsed record, so the steps added below end up in the text that is
    // written back.
    Json& steps = *stored.Find("TierSave")->Find("stepData");
    // Noted before the false steps are added; exactly this many must be left after the launch.
    const std::size_t known = steps.Size();
    ASSERT_GE(known, 1u);
    // The entries look complete except for their step number, which lies below and above anything
    // that the settings know.
    for (const int type : {-5, 2147483647})
        steps.Add(Json::Object({{"stepType", type}, {"currentAmount", 3}, {"requiredAmount", 9}, {"claimed", false}}));
    Prefs::SetString(RenovateDataManager::KEY_FOR_SAVE, stored.ToString());

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(Record().GetCurrentTierData().stepData.size(), known);
    // Opening the room and starting a level use the step list again. A false step that was only
    // hidden would come up in one of them.
    Tap("RenovateButton");
    Until("RenovatePlay");
    RunSeconds(2);
    GoHome();
    PlayUntil([] { return Hub().TimerIsRunning(); }, "the level");
    // Counted at the very end, so it also covers what the room and the level read or stored on the
    // way.
    EXPECT_EQ(log.Count("The stored record RENOVATE_SAVE_KEY is damaged"), 1);
}

/// One number of a room in its first tier, with a few tools on its first step, that no play could have stored: its
/// "tierNumber", or a member of the first tool step's record.
class RenovateDamagedNumberTest : public RenovateTest, public testing::WithParamInterface<StoredNumber>
{
};

TEST_P(RenovateDamagedNumberTest, TheRoomShowsItsOwnTierAndNoStepIsClaimableWithoutItsTools)
{
    const StoredNumber& number = GetParam();
    Options().launch.config = number.edition;
    EarlierLaunch([&] {
        StartTheEvent();
        // Three tools are progress that must survive wherever the damage is in another number.
        Record().IncreaseStepAmount(2, 3);
        GoHome();
        Prefs::SetInt("coins-before", Coins());
    });
    OpenData();
    Json stored = Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE));
    Json& tier = *stored.Find("TierSave");
    if (number.field == "tierNumber")
        tier.Set("tierNumber", Json(number.value));
    // Walks to the record of step 2 instead of assuming its place in the list. When the tier's own
    // number is the damaged one, no step is touched.
    for (Json& step : tier.Find("stepData")->Items())
    {
        if (step["stepType"].AsInt() == 2 && number.field != "tierNumber")
            step.Set(number.field, Json(number.value));
    }
    Prefs::SetString(RenovateDataManager::KEY_FOR_SAVE, stored.ToString());

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("The stored record RENOVATE_SAVE_KEY is damaged"), 1);
    EXPECT_EQ(Tier(), 1);
    EXPECT_FALSE(Record().GetIsCompleted());
    const RenovateTierStepSaveData& step = Record().GetStepData(2);
    // The requirement always comes from the settings, so a damaged one cannot make a step free or
    // impossible to fill.
    EXPECT_EQ(step.requiredAmount, Renovate().GetCastProperties().GetStepBasedOnStepIndex(2).RequiredAmount);
    // A damaged amount cannot be rebuilt and goes to 0, which is better than a step that looks
    // full. In the other cases the three tools are kept.
    EXPECT_EQ(step.currentAmount, number.field == "currentAmount" ? 0 : 3);

    Tap("RenovateButton");
    Until("RenovateGift1");
    // Gives a wrong claim or a wrong payment time to show up before the room is checked.
    RunSeconds(3);
    // Only the first tier's steps, none of them claimable, and the bar with all its gifts.
    EXPECT_EQ(Record().GetCurrentTierData().stepData.size(), 4u);
    EXPECT_FALSE(Shows("StepClaim"));
    EXPECT_TRUE(Shows("RenovateGift2"));
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
}

// Tier 6 is what a finished room stores, so the number alone is not wrong. It is damaged only
// because the steps next to it are those of the first tier, and the check has to look at both.
INSTANTIATE_TEST_SUITE_P(Numbers, RenovateDamagedNumberTest,
                         testing::ValuesIn(InBothEditions<StoredNumber>({
                             {"TierPastTheLast", "tierNumber", 6},
                             {"TierLargest", "tierNumber", std::numeric_limits<int>::max()},
                             {"TierMinusOne", "tierNumber", -1},
                             {"RequiredMinusOne", "requiredAmount", -1},
                             {"RequiredMinusFive", "requiredAmount", -5},
                             {"RequiredLargest", "requiredAmount", std::numeric_limits<int>::max()},
                             {"ToolsLargest", "currentAmount", std::numeric_limits<int>::max()},
                             {"ToolsMinusFive", "currentAmount", -5},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<StoredNumber>>);

/// The last step of a tier, the first or the last, is claimed in time, and the window ends before its renovation has
/// played.
class RenovateEndedTest : public RenovateTest, public testing::WithParamInterface<bool>
{
};

TEST_P(RenovateEndedTest, ATierClaimedBeforeTheWindowEndsIsPaidWhenTheGameStopsBeforeItsRenovation)
{
    const bool lastTier = GetParam();
    EarlierLaunch(
        [&] {
            StartTheEvent();
            if (lastTier)
            {
                // Replaces the tier behind the open room, so the buttons have to be set up again
                // before the claims.
                ReachTheLastTier();
                Renovate().SetupEventViewButtons();
            }
            ClaimAllButOne();
            Prefs::SetInt("coins-before", Coins());
            RunSeconds(0.5);
            Tap("StepClaim");
            // Half a second after the tap the claim is stored but its renovation is still running,
            // and the kill comes before anything is paid.
            RunSeconds(0.5);
        },
        Ending::Kill);
    // Its end shows with the room's theme, which the rest after the window does not load.
    StayAway(TimeSpan::FromDays(8));
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
    });
    StayAway(TimeSpan::FromDays(3));
    LaunchGame();
    GoHome();
    // The first tier pays 50 coins and the last 500. The amount is exact, so neither a lost nor a
    // doubled payment gets through.
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + (lastTier ? 500 : 50));
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(Record().GetIsExpired());
    // The period ends once: finished, or run out.
    std::vector<std::string> ends;
    for (const Json& end : SentEvents("zq_challenge_end"))
        if (end["challenge_name"].AsString() == "Renovate")
            ends.push_back(end["end_reason"].AsString());
    // The first tier leaves the room unfinished, so its period runs out. The last tier completes
    // the room even though it is paid late, and then no second end may be sent.
    EXPECT_EQ(ends, std::vector<std::string>{lastTier ? "completed" : "expired"});
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastTier, RenovateEndedTest, testing::Values(false, true));

TEST_F(RenovateTest, ARoomClosedAsTheWindowEndsPaysTheTierClaimedAndOpensNothingAfter)
{
    // Finds the header's bar as the one image that has a fill method. A bar that cannot be found
    // gives -1, which never meets the wait below.
    const auto bar = [] {
        for (const auto& image : World::Find<RenovateHeader>()->Owner()->GetAllInChildren<Ui::Image>())
        {
            if (image->GetFillMethod() != Ui::FillMethod::None)
                return image->FillAmount();
        }
        return -1.0f;
    };
    StartTheEvent();
    ClaimAllButOne();
    const int coins = Coins();
    // A minute before the window ends.
    Skip((DateTime(Record().GetEventEndTime()) - AppTime::Get()->CurrentDateTime()).TotalSeconds() - 60);
    RunSeconds(0.5);
    Tap("StepClaim");
    // Moves the clock to about a minute past the end while the claim is still being played.
    Skip(120);
    // Closed while the bar fills, before the tier is paid.
    RunUntil([&] { return bar() > 2.0f / 15 + 0.01f; }, "the bar to fill");
    ASSERT_EQ(Tier(), 1);
    Tap("Close");
    RunSeconds(3);
    GoHome();
    RunSeconds(2);
    // The claim was made in time, so the tier is paid although the room was closed and the window
    // is over.
    EXPECT_EQ(Coins(), coins + 50);
    // The ended room has been cleared as well: no next tier, no rules popup and no button on the
    // home screen.
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(Shows("RenovateInfoOk"));
    EXPECT_FALSE(Shows("RenovateButton"));
}

/// Frames after the last claim of a tier: in the claim's pulse, the renovation, the bar and the chest.
class RenovateKillTest : public RenovateTest, public testing::WithParamInterface<int>
{
};

TEST_P(RenovateKillTest, TheLastStepOfATierPaysItsRewardOnce)
{
    EarlierLaunch([&] {
        StartTheEvent();
        ClaimAllButOne();
        // Noted before the last claim, so the difference at the end is this tier's payment and
        // nothing else.
        Prefs::SetInt("coins-before", Coins());
    });
    EarlierLaunch(
        [&] {
            LaunchGame();
            GoHome();
            Tap("RenovateButton");
            Until("StepClaim");
            RunSeconds(0.5);
            Tap("StepClaim");
            // The number of frames decides which stage of the claim the kill hits, from the frame
            // after the tap to well into what follows it.
            RunFrames(GetParam());
        },
        Ending::Kill);
    LaunchGame();
    GoHome();
    // The chest of a claim cut short has been opened on the way home, or opens with the room.
    Tap("RenovateButton");
    // The room may show at once or lie under the chest. When the wait runs out, a chest is in the
    // way and has to be opened first.
    if (!TryRunUntil([this] { return Shows("RenovatePlay") && !Shows("ChestScene"); }, 3))
        OpenTheChest();
    Until("RenovatePlay");
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + 50);
    Tap("Close");
    Gone("RenovatePlay");
    // Opening again pays nothing more.
    Tap("RenovateButton");
    Until("RenovatePlay");
    RunSeconds(1);
    // The tier and the coins are checked again on a second visit, because opening the room is also
    // what finishes a tier that was left claimed.
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + 50);
}

INSTANTIATE_TEST_SUITE_P(Frames, RenovateKillTest, testing::Values(1, 30, 150, 260, 400));

TEST_F(RenovateTest, ATierLeftFullyClaimedIsFinishedWhenTheRoomOpens)
{
    StartTheEvent();
    const int coins = Coins();
    Record().CompleteSteps();
    // Marks the steps as claimed in the record only, as if the game had stopped between the last
    // claim and the payment.
    for (int step = 2; step <= 4; ++step)
        Record().SetStepAsClaimed(step);
    Tap("Close");
    Gone("RenovatePlay");
    Tap("RenovateButton");
    OpenTheChest();
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), coins + 50);
    // The start step, three steps of the first tier and three of the second: 1 + 3 + 3 = 7.
    EXPECT_EQ(Record().GetCurrentTierData().stepData.size(), 7u);
}

TEST_F(RenovateTest, TheLastTierFinishesTheRoomAndEndsTheEvent)
{
    // Looks the object up each time, so it always asks the room view that is current at that
    // moment.
    const auto confetti = [] {
        return Below(Renovate().GetRenovateMain()->Current()->Owner(), "ConfettiRain")->ActiveInHierarchy();
    };
    StartTheEvent();
    for (int tier = 1; tier <= 5; ++tier)
    {
        ClaimAllButOne();
        RunSeconds(0.5);
        Tap("StepClaim");
        // The finished room is celebrated before its last chest opens.
        if (tier == 5)
        {
            // Waits for the celebration and then makes sure that the chest has not come before it.
            RunUntil(confetti, "the confetti");
            EXPECT_FALSE(Shows("ChestScene"));
        }
        OpenTheChest();
        RunSeconds(2);
        EXPECT_EQ(Tier(), tier + 1);
        // True for the fifth tier only. Confetti after an earlier tier, or confetti that stops
        // with the chest, would fail here.
        EXPECT_EQ(confetti(), tier == 5) << tier;
    }
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Record().GetIsExpired());
    // A finished room takes no more tools, so levels carry none.
    EXPECT_EQ(Renovate().GetCollectablesGameplayData().size(), 0u);
    RunSeconds(1);
    EXPECT_TRUE(Shows("Finished")) << "in place of the time left";
}

TEST_F(RenovateTest, AThemeWhoseContentDoesNotLoadLeavesTheEventClosedAndThePlayerFree)
{
    OpenData();
    // Adds the data folder as a place to read assets from, so the broken theme written next is
    // found under the usual name.
    AssetFiles::AddRoot(DataFolder::Path());
    // The atlas is a number where the content cannot use one, so loading fails although the file
    // exists and is valid JSON. It has to be there before the launch.
    DataFolder::Write("config/renovate/cafe.json", R"({"name": "Cafe", "atlasOfEvent": 3})");
    Prefs::SetInt(UserData::Data::GameDataCacheKey, 60);
    LaunchGame();
    GoHome();
    EXPECT_FALSE(RenovateEventLoader::Instance()->DidDoFirstLoad());
    // The launch waits for the theme's content, and a failed load has to end that wait just as a
    // good one does.
    EXPECT_TRUE(Renovate().CanProceedToGameplay());
    EXPECT_FALSE(Shows("RenovateButton"));
    EXPECT_FALSE(Shows("RenovateStart"));
    EXPECT_TRUE(Renovate().GetCollectablesGameplayData().empty());
    // Plays a level to show that the rest of the game goes on without the event.
    Play(1);
}

TEST_F(RenovateTest, TheTestMenuMovesAStepsToolsWithinZeroAndItsRequirement)
{
    const auto press = [](const std::string& name) {
        for (const auto& button : World::FindAll<Ui::Button>(Inactive::Include))
            if (button->Owner()->Name() == name)
                button->OnClick.Invoke();
    };
    // Collects the titles of the step rows, including those in a menu that is folded away.
    const auto rowTitles = [] {
        std::vector<std::string> titles;
        for (const auto& label : World::FindAll<Ui::Label>(Inactive::Include))
            if (label->Text().starts_with("Step "))
                titles.push_back(label->Text());
        return titles;
    };
    LaunchAtHome(60);
    press("OpenDevMenu");
    EXPECT_TRUE(rowTitles().empty()) << "the start tier has nothing to count";
    StartRenovation();
    press("OpenDevMenu");
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Step 2", "Step 3", "Step 4"}));

    // Entry 0 is the claimed start step, so entry 1 is the first step that takes tools. The menu's
    // button names end in the same index.
    const int step = Record().GetCurrentTierData().stepData.at(1).stepType;
    const int required = Record().GetStepData(step).requiredAmount;
    // Two presses more than needed, to try the upper limit here and the lower one below.
    for (int tap = 0; tap < required + 2; ++tap)
        press("RenovateMore1");
    EXPECT_EQ(Record().GetStepData(step).currentAmount, required);
    for (int tap = 0; tap < required + 2; ++tap)
        press("RenovateLess1");
    EXPECT_EQ(Record().GetStepData(step).currentAmount, 0);
    press("RenovateMore1");
    // Written straight into the live record, which GetCurrentTierData gives access to.
    Record().GetCurrentTierData().stepData.at(1).claimed = true;
    for (const char* button : {"RenovateMore1", "RenovateLess1"})
    {
        press(button);
        EXPECT_EQ(Record().GetStepData(step).currentAmount, 1) << button << ": a claimed step keeps its tools";
    }
    Record().GetCurrentTierData().stepData.at(1).claimed = false;
    // Takes the one tool away again, so that each step starts at 0 before five are added.
    press("RenovateLess1");
    press("RenovateAddFive");
    // Five tools arrive unless a step needs fewer; the start step, which takes none, is held by
    // the same limit.
    for (const RenovateTierStepSaveData& each : Record().GetCurrentTierData().stepData)
        EXPECT_EQ(each.currentAmount, std::min(5, each.requiredAmount)) << each.stepType;
}

/// As after a tier's last claim: the bar fills first, then the tier pays and the next opens; past the last, nothing.
TEST_F(RenovateTest, TheTestMenusNextTierFillsTheBarBeforeItPaysAndFinishesTheLastTierOnce)
{
    StartTheEvent();
    Tap("Close");
    Gone("RenovatePlay");
    int coins = Coins();
    Press("OpenDevMenu");
    Press("RenovateNextTier");
    RunSeconds(0.5);
    // Half a second after the press the bar is still filling, so neither the tier nor the coins
    // may have changed.
    EXPECT_EQ(Tier(), 1);
    EXPECT_EQ(Coins(), coins);
    OpenTheChest();
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), coins + 50);

    // Jumps on to tier 5 with the room closed, so no buttons need to be set up again.
    ReachTheLastTier();
    coins = Coins();
    Press("OpenDevMenu");
    Press("RenovateNextTier");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), coins);
    // This chest pays the last tier, after which the number is 6 and the room is complete.
    OpenTheChest();
    RunSeconds(2);
    EXPECT_EQ(Tier(), 6);
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(Shows("RenovateButton"));
    // With the room closed the top bar counts them at once.
    EXPECT_EQ(ShownCoins(), ToText(coins + 500));

    // A finished room has no tier left to pay.
    Press("OpenDevMenu");
    Press("RenovateNextTier");
    RunSeconds(3);
    // The menu's button must do nothing now. A seventh tier or another 500 coins would mean that
    // it had paid past the end.
    EXPECT_EQ(Tier(), 6);
    EXPECT_EQ(Coins(), coins + 500);
}

/// The last tier closed halfway, and again after its last claim: each time the room opens as it was left, and pays
/// its tier once.
TEST_F(RenovateTest, TheLastTierComesBackAsItWasLeftAndPaysOnce)
{
    EarlierLaunch([&] {
        StartTheEvent();
        ReachTheLastTier();
        // The room is still open from the start, and its buttons belong to the first tier until
        // they are set up for the last.
        Renovate().SetupEventViewButtons();
        ClaimAllButOne();
        Prefs::SetInt("coins-before", Coins());
        Tap("Close");
        Gone("RenovatePlay");
    });
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
        Tap("RenovateButton");
        Until("StepClaim");
        // Leaves time for the room to finish opening, so a payment that should not happen would
        // already be seen.
        RunSeconds(1);
        EXPECT_EQ(Tier(), 5);
        EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
        const auto& buttons = Renovate().GetRenovateMain()->Current()->Buttons();
        ASSERT_EQ(buttons.size(), 1u);
        // The step left open depends on the earlier taps, so it is read from the one button there
        // is.
        const int open = buttons.front()->StepId();
        EXPECT_FALSE(Record().GetStepData(open).claimed);
        const std::map<std::string, bool> pieces = RoomPieces();
        // The rug belongs to step 13 of the tier before and has to show in any case. The armchair
        // and the neon show unless theirs is the step still open.
        for (const auto& [piece, step] : {std::pair("rug", 13), std::pair("armchair", 14), std::pair("neon", 15)})
            EXPECT_EQ(pieces.at(piece), step != open) << piece;

        // The last step is claimed, and the room closed while it is done up.
        RunSeconds(0.5);
        Tap("StepClaim");
        RunSeconds(0.5);
        // Closed half a second after the tap: the claim counts, but the coins have to wait until
        // the room is opened again.
        Tap("Close");
        Gone("RenovatePlay");
        EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
    });
    LaunchGame();
    GoHome();
    Tap("RenovateButton");
    // The chest comes by itself, because the room finds its tier fully claimed when it opens.
    OpenTheChest();
    Until("Finished");
    EXPECT_EQ(Tier(), 6);
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + 500);
    // The finished room shows every piece of it.
    for (const auto& [piece, shown] : RoomPieces())
        EXPECT_EQ(shown, piece != "boxes" && piece != "planks" && piece != "bucket") << piece;
    Tap("Close");
    Gone("RenovatePlay");
    EXPECT_FALSE(Shows("RenovateButton"));
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + 500);
}

TEST_F(RenovateTest, AThemeAskedForLoadsAnewAndOneThatFailsLeavesTheRoomItHas)
{
    LaunchAtHome(60);
    const auto loader = RenovateEventLoader::Instance();
    ASSERT_TRUE(loader->DidDoFirstLoad());
    // Kept to compare with later, so the test can tell that the failed theme did not replace it.
    const auto cafe = loader->EventContent();
    // Asking again for the theme that is there changes nothing.
    loader->LoadAssetsForEvent("renovate/cafe");
    EXPECT_TRUE(loader->DidDoFirstLoad());

    // Until another theme has arrived nothing may read it; one that never arrives keeps the earlier content.
    loader->LoadAssetsForEvent("renovate/nowhere");
    EXPECT_FALSE(loader->DidDoFirstLoad());
    // Gives the failed load time to end. The mark must stay off afterwards, while the earlier
    // content is still held.
    RunSeconds(1);
    EXPECT_FALSE(loader->DidDoFirstLoad());
    EXPECT_EQ(loader->EventContent(), cafe);
    // The earlier content is still there, but another theme was asked for since, so this has to
    // load it again and set the mark once more.
    loader->LoadAssetsForEvent("renovate/cafe");
    RunUntil([&] { return loader->DidDoFirstLoad(); }, "the theme to load");
}

TEST_F(RenovateTest, TheRoomOpensAgainWithTheChangesOfItsClaimedStepsAndButtonsForTheOthers)
{
    // Looks at the first child, which carries the visible part. An unknown name is a failure, so a
    // misspelt piece cannot pass for a hidden one.
    const auto shows = [](const std::string& name) {
        for (const auto& object : World::FindAll<RenovationObject>(Inactive::Include))
        {
            if (object->Owner()->Name() == name)
                return object->Owner()->Child(0)->ActiveSelf();
        }
        ADD_FAILURE() << "no room object " << name;
        return false;
    };
    StartTheEvent();
    ClaimAllButOne();
    Tap("Close");
    Gone("RenovatePlay");
    Tap("RenovateButton");
    Until("RenovatePlay");
    RunSeconds(1);
    // The start step took the boxes away; each claimed step of the tier brought its piece.
    for (const char* startingClutter : {"boxes", "planks", "bucket"})
        EXPECT_FALSE(shows(startingClutter)) << startingClutter;
    // Pairs each tool step of the first tier with the piece that its claim brings into the room.
    const std::pair<int, const char*> pieces[] = {{2, "wallpaper"}, {3, "floor"}, {4, "window"}};
    int open = 0;
    for (const auto& [step, piece] : pieces)
    {
        const bool claimed = Record().GetStepData(step).claimed;
        EXPECT_EQ(shows(piece), claimed) << piece;
        // Counts the unclaimed steps. The two claims before have to leave exactly one, whichever
        // it is.
        open += claimed ? 0 : 1;
    }
    ASSERT_EQ(open, 1);
    const auto& buttons = Renovate().GetRenovateMain()->Current()->Buttons();
    // Has to hold before front() is used, and shows that claimed steps get no button.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FALSE(Record().GetStepData(buttons.front()->StepId()).claimed);
}

TEST_F(RenovateTest, AfterClaimsTheRoomsButtonsExplainTheEventAndOpenTheNextLevel)
{
    StartTheEvent();
    ClaimAllButOne();
    // The rules can be opened from the room at any time, and closing them leads back to it, so the
    // play button is there to tap next.
    Tap("RenovateInfo");
    Until("RenovateInfoOk");
    Tap("RenovateInfoOk");
    Gone("RenovateInfoOk");
    Tap("RenovatePlay");
    // The booster choice comes before a level, so seeing it means that the next level is being
    // offered.
    Until("Booster1Toggle");
}

TEST_F(RenovateTest, AnOpenStepsPlayBubbleClosesTheRoomForTheNextLevel)
{
    StartTheEvent();
    // What waits in the queue is for later, when the player is back home.
    PopupManager::Instance().ForceAddToQueue(Renovate().GetRenovateMain());
    Tap("StepIcon");
    Until("RenovatePlayMore");
    Tap("RenovatePlayMore");
    // The level's boosters are offered first.
    Until("Booster1Toggle");
    // Time enough for the queue to open something. The room staying away shows that it was held
    // back.
    RunSeconds(2);
    EXPECT_FALSE(Shows("RenovatePlay"));
}

/// A claim runs for a while after its tap: taps on it meanwhile, as a player's double tap, change nothing.
TEST_F(RenovateTest, TapsOnAClaimThatIsRunningAreRefused)
{
    const auto tapRepeatedly = [this](const std::string& name) {
        // The point is found once, before the first tap, so the later taps hit the same place even
        // after the button has faded or gone.
        const std::optional<Vector2> point = Sight::TapPoint(name);
        ASSERT_TRUE(point) << name;
        // The gaps grow, so the taps fall 0, 1, 3 and 9 frames after the first one and meet
        // different moments of the running claim.
        for (const int frames : {1, 2, 6, 12})
        {
            TapAt(*point);
            RunFrames(frames);
        }
    };
    LaunchAtHome(60);
    Tap("RenovateButton");
    Tap("RenovateStart");
    Until("StepClaim");
    RunSeconds(0.5);
    tapRepeatedly("StepClaim");
    Until("RenovateInfoOk");
    // Four taps on the start step may start the event only once. Other events send the same
    // analytics event, so the name is checked as well.
    EXPECT_EQ(std::ranges::count_if(SentEvents("zq_challenge_start"),
                                    [](const Json& start) { return start["challenge_name"].AsString() == "Renovate"; }),
              1);
    EXPECT_EQ(Tier(), 1);
    RunSeconds(1.5);
    Tap("RenovateInfoOk");
    Gone("RenovateInfoOk");

    // Sets the tier up for the same trial on its last claim, where an accepted second tap could
    // pay twice.
    ClaimAllButOne();
    const int coins = Coins();
    RunSeconds(0.5);
    tapRepeatedly("StepClaim");
    OpenTheChest();
    RunSeconds(3);
    // One tier further and 50 coins more, as after a single tap.
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(RenovateTest, TheHomeButtonFliesOneLabelForEachStepThatGotTools)
{
    StartTheEvent();
    Tap("Close");
    Gone("RenovatePlay");
    const auto button = Renovate().HomeButton();
    // The arguments are the step and the number of tools. A step with none must not arm the
    // button.
    button->SetWillAnimateAndCollectablesAmount(2, 0);
    EXPECT_TRUE(button->AnimateSynchronous().IsDone()) << "no tools, nothing to fly";

    // Two levels' tools for one step make one label with their sum.
    button->SetWillAnimateAndCollectablesAmount(3, 2);
    button->SetWillAnimateAndCollectablesAmount(2, 1);
    button->SetWillAnimateAndCollectablesAmount(3, 4);
    const Task<> flight = button->AnimateSynchronous();
    Until("+6");
    EXPECT_TRUE(Shows("+1"));
    // Runs the game until the flight is over. After that the labels have to be gone, or they would
    // stay on the home screen.
    RunUntil([&] { return flight.IsDone(); }, "the labels to land");
    EXPECT_FALSE(Shows("+6"));
}

TEST_F(RenovateTest, TheHeaderCountsTheClaimsAfterTheStartStepAndShowsTheGiftsStillToCome)
{
    // The header's bar is the image that has a fill method. The lambda reports a failure if there
    // is none, and its -1 then fails the comparison too.
    const auto bar = [] {
        for (const auto& image : World::Find<RenovateHeader>()->Owner()->GetAllInChildren<Ui::Image>())
        {
            if (image->GetFillMethod() != Ui::FillMethod::None)
                return image->FillAmount();
        }
        ADD_FAILURE() << "the header has no bar";
        return -1.0f;
    };
    // The reward views in the header's box.
    const auto rewardsShown = [] {
        // A reward view does not know which box it is in, so its parents are climbed until the
        // header's box is met. Views elsewhere, as in a chest, are not counted.
        return std::ranges::count_if(World::FindAll<RewardView>(), [](const auto& view) {
            for (auto above = view->Owner()->Parent(); above; above = above->Parent())
            {
                if (above->Name() == "RenovateGiftRewards")
                    return view->Owner()->ActiveInHierarchy();
            }
            return false;
        });
    };
    StartTheEvent();
    // The start step has been claimed but does not count, so the bar begins empty.
    EXPECT_FLOAT_EQ(bar(), 0);
    // A gift shows what its tier pays, until a tap elsewhere.
    Tap("RenovateGift1");
    RunSeconds(0.5);
    EXPECT_TRUE(World::Find<RenovateHeader>()->IsBoxOpen());
    // The first tier's gift holds two rewards, and both have to be visible while the box is open.
    EXPECT_EQ(rewardsShown(), 2);
    // A tap on the room lies outside the box and closes it, and the reward views must go with it.
    TapAt(*Sight::TapPoint("RenovateRoom"));
    RunSeconds(0.5);
    EXPECT_FALSE(World::Find<RenovateHeader>()->IsBoxOpen());
    EXPECT_EQ(rewardsShown(), 0);
    ClaimAllButOne();
    RunSeconds(1);
    // The bar counts the claimed tool steps of the whole room: five tiers with three steps make
    // 15, and two are claimed.
    EXPECT_FLOAT_EQ(bar(), 2.0f / 15);

    RunSeconds(0.5);
    Tap("StepClaim");
    OpenTheChest();
    RunSeconds(2);
    // Paying the tier must not reset the bar: it goes on to 3 of 15 and does not start again for
    // the second tier.
    EXPECT_FLOAT_EQ(bar(), 3.0f / 15);
    // The first tier has paid: its gift goes, the next tier's stays.
    EXPECT_FALSE(Shows("RenovateGift1"));
    EXPECT_TRUE(Shows("RenovateGift2"));
}

}

}
