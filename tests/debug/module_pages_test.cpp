/*
 * Checks the debug menu's module pages. Most tests run in the bare engine: they build a menu with
 * just the pages they need, open one by its title, tap its buttons and compare the labels with the
 * module's data or the screen geometry. Modules are missing there unless a test or a page creates
 * them, and the pages have to cope with that. The last test starts the whole game instead and
 * sends random input into a fixed list of pages.
 */
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/custom_events/data.h"
#include "app_core/data/inventory.h"
#include "debug/console/debug_console_manager.h"
#include "debug/frame_monitor/frame_monitor_custom_positioning.h"
#include "debug/frame_monitor/frame_monitor_manager_extension.h"
#include "debug/menu/debug_menu_controller_interface.h"
#include "debug/menu/debug_menu_logger.h"
#include "debug/menu/debug_menu_system.h"
#include "debug/menu/debug_menu_template.h"
#include "debug/pages/custom_events_debug_pages.h"
#include "debug/pages/device_facts_debug_pages.h"
#include "debug/pages/info_page.h"
#include "debug/pages/inventory_debug_pages.h"
#include "debug/pages/native_popups_debug_page.h"
#include "debug/pages/notifications_debug_pages.h"
#include "device/frame_monitor/frame_monitor_manager.h"
#include "device/settings.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/ui_utilities.h"
#include "platform/native/native.h"
#include "runtime/format.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"
#include "ui_toolkit/safe_area/safe_area_object_visualizer.h"

namespace Tumbletile
{
namespace
{

// Reports the menu as enabled, so that opening it does not depend on the settings of a device.
struct TestDeviceController : IDebugMenuController
{
    bool IsEnabled() override { return true; }
};

/// The menu alone, with the pages under test, before any module of the service library exists.
class ModulePagesTest : public EngineTest
{
protected:
    // The pages are named as types, and the menu is built from these alone. It has to be
    // initialized before it is opened, and the tab list has to be opened before a title can be
    // tapped.
    template <class... Pages>
    void OpenPage(const std::string& title)
    {
        menu = Instantiate(BuildDebugMenu, std::vector<DebugPageType>{DebugPageType::Of<Pages>()...});
        menu->Initialize(std::make_unique<EngineLoggerImpl>(), controller);
        menu->OpenMenuWithProductionSecurity();
        Tap("DebugTabs");
        Tap(title);
    }

    // Declared before the menu, so it is destroyed after the reference to the menu has been
    // released.
    TestDeviceController controller;
    Ref<DebugMenuSystem> menu;
};

TEST_F(ModulePagesTest, ButtonsDoNothingWhileTheirModuleIsAbsent)
{
    struct Case
    {
        std::string title;
        std::vector<std::string> buttons;
        // Text that must appear once the page is open. The console page has no message for an
        // absent module, so its own button serves.
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Custom Event Lib",
         {"Clear Data", "Send Test Event", "Add StartGame", "Add 600 SecondsPlayed", "Force Check Triggers"},
         "Instance is NULL"},
        {"Inventory",
         {"Clear Inventory", "Update List", "Add 'No Ads Item'", "Remove 'No Ads Item"},
         "Instance is NULL"},
        {"In Game Console", {"Show Console Popup"}, "Show Console Popup"},
        {"Local Notifications",
         {"Clear Data", "Force Trigger Event", "Test in 1s", "Remove Pending", "Dismiss Delivered",
          "Schedule notifications"},
         "Permission status:"},
        {"InAppUpdate", {}, "InAppUpdates is not initialized."},
    };
    for (const Case& page : cases)
    {
        SCOPED_TRACE(page.title);
        // Each case builds a menu of its own. The old one goes at once, so that a tap cannot land
        // on a button of the previous menu.
        if (menu)
            menu->Owner()->DestroyNow();
        OpenPage<CustomEventLibDebugMenu, InventoryDebugMenu, DebugConsoleDebugMenuPage, LocalNotificationsDebugMenu,
                 InAppUpdateDebugPage>(page.title);
        Until(page.shown);
        // The taps are the test: every button has to get through with no module behind it.
        for (const std::string& button : page.buttons)
            Tap(button);
        RunFrames(2);
    }
    // Pressing the buttons must not bring these two into being either.
    EXPECT_FALSE(CustomEventLib::Instance());
    EXPECT_FALSE(DebugConsoleManager::LogPopup());
}

TEST_F(ModulePagesTest, InitializeStartsTheInventoryThatThePageThenListsAndChanges)
{
    OpenPage<InventoryDebugMenu>("Inventory");
    Until("Instance is NULL");
    Tap("Initialize");
    // Stops here on failure, because the instance is dereferenced below.
    ASSERT_TRUE(MainLib::Inventory::Instance());
    Until("Items: 0");
    Tap("Add 'No Ads Item'");
    Until("item_no_ads");
    EXPECT_EQ(MainLib::Inventory::Instance()->GetItemsCount("item_no_ads"), 1);
    Until("Items: 1");
}

TEST_F(ModulePagesTest, TheSecondsButtonAddsSixHundredAndEveryOtherTriggerOne)
{
    // Created before the page opens, so that the buttons have a module to act on.
    const Ref<CustomEventLib> module = CustomEventLib::CreateInstance();
    OpenPage<CustomEventLibDebugMenu>("Custom Event Lib");
    const std::vector<std::pair<std::string, CustomEventTrigger>> buttons = {
        {"Add StartGame", CustomEventTrigger::StartGame},
        {"Add EndGame", CustomEventTrigger::EndGame},
        {"Add Interstitial", CustomEventTrigger::Interstitial},
        {"Add StartSession", CustomEventTrigger::StartSession},
        {"Add DailySession", CustomEventTrigger::DailySession},
        {"Add 600 SecondsPlayed", CustomEventTrigger::SecondsPlayed},
    };
    for (const auto& [button, trigger] : buttons)
    {
        const std::int64_t before = module->GetData().Count(trigger);
        Tap(button);
        // Compares the growth and not the total, because a trigger may already have been counted
        // before the tap.
        EXPECT_EQ(module->GetData().Count(trigger) - before, trigger == CustomEventTrigger::SecondsPlayed ? 600 : 1)
            << button;
    }
    Tap("Clear Data");
    EXPECT_EQ(module->GetData().Count(CustomEventTrigger::SecondsPlayed), 0);
}

TEST(CustomEventStateTest, AWaitingRuleIsPendingBeforeItIsTriggered)
{
    CustomEvents::Data data;
    // "both" stands in the two lists at once and settles which one wins: the rule still waiting to
    // be sent.
    data.waitingToBeSentEvents = {"waiting", "both"};
    data.triggeredConditions = {"sent", "both"};
    using Menu = CustomEventLibDebugMenu;
    EXPECT_EQ(Menu::GetEventState("waiting", data), ColorUtilities::ToYellow("Pending"));
    EXPECT_EQ(Menu::GetEventState("both", data), ColorUtilities::ToYellow("Pending"));
    EXPECT_EQ(Menu::GetEventState("sent", data), ColorUtilities::ToGreen("Triggered"));
    EXPECT_EQ(Menu::GetEventState("other", data), ColorUtilities::ToGray("Not Triggered"));
}

TEST_F(ModulePagesTest, FiveChainedNoticesSucceedOnlyOnceAllAreAnswered)
{
    OpenPage<NativePopupsDebugPage>("Native Popups");
    Until("Not Started");
    Tap("Test 5 Notices");
    for (int notice = 1; notice <= 5; ++notice)
    {
        Until("Notify " + std::to_string(notice) + " Title");
        // Checked at every notice, so success shown after, say, the third answer would fail the
        // test while two are still open.
        EXPECT_FALSE(Shows("SUCCESS"));
        Tap("AlertPositive");
    }
    Until("SUCCESS");
    // The closing text has to come from the last notice in the chain.
    Until("Notify 5 OK");
}

TEST_F(ModulePagesTest, TheDaysSinceADetectionAreWholeDaysCutTowardZero)
{
    // Read once and passed in, so the differences are exact and do not grow while the test runs.
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(InAppUpdateDebugPage::DaysSinceDetected(std::nullopt, now), "Never");
    // 36 hours are one and a half days; the half is cut off, giving 1 and not 2.
    EXPECT_EQ(InAppUpdateDebugPage::DaysSinceDetected(now.AddHours(-36), now), "1");
    EXPECT_EQ(InAppUpdateDebugPage::DaysSinceDetected(now.AddDays(-3), now), "3");
    EXPECT_EQ(InAppUpdateDebugPage::DaysSinceDetected(now, now), "0");
}

TEST_F(ModulePagesTest, TestBarsTouchTheEdgesOrSitAboveTheFooterAndOutliveTheirCanvas)
{
    // Set before the page opens. The first two bars must ignore these insets, since no option is
    // switched on yet.
    Screen::SetSafeInsets({.bottom = 30, .top = 40});
    OpenPage<SafeAreaPage>("Safe Area");
    const Ref<SafeAreaPage> page = World::FindAll<SafeAreaPage>().at(0);
    Tap("Add Rect on top");
    Tap("Add Rect on bottom");
    RunFrames(2);
    // The bars are reached by index in the order they were added, so the count has to be right
    // first.
    ASSERT_EQ(page->Rects().size(), 2u);
    const Rect top = Ui::RectTransform::Of(*page->Rects()[0]).ScreenRect();
    const Rect bottom = Ui::RectTransform::Of(*page->Rects()[1]).ScreenRect();
    // Screen coordinates run upward: the top bar's upper edge meets the screen's height, and the
    // bottom bar starts at 0.
    EXPECT_NEAR(top.YMax(), static_cast<float>(Screen::Height()), 1);
    EXPECT_NEAR(bottom.y, 0, 1);
    EXPECT_NEAR(top.width, static_cast<float>(Screen::Width()) / 2, 1);
    EXPECT_NEAR(top.height, 25, 1);

    // The options stay on and apply to bars added from now on. This bar is the third, index 2.
    Tap("Include Bottom Footer");
    Tap("Include Bottom Notch");
    Tap("Add Rect on bottom");
    RunFrames(2);
    const Rect raised = Ui::RectTransform::Of(*page->Rects()[2]).ScreenRect();
    // Cut to whole pixels, as the bars are placed; the tolerance of one pixel takes up what
    // rounding is left.
    const float footer = std::trunc(Native::AdDefaultHeightInPx());
    ASSERT_EQ(DeviceNotchUtility::BottomNotchHeight(), 30);
    EXPECT_NEAR(raised.y, footer + 30, 1);

    // Two more bars show the steps apart: index 3 keeps clear of the notch only, index 4 of the
    // notch and the footer.
    Tap("Include Top Notch");
    Tap("Add Rect on top");
    Tap("Include Top Footer");
    Tap("Add Rect on top");
    RunFrames(2);
    // Read after the footer option has been switched on, so it also shows that a bar already
    // placed does not move.
    EXPECT_NEAR(Ui::RectTransform::Of(*page->Rects()[3]).ScreenRect().YMax(), static_cast<float>(Screen::Height()) - 40,
                1);
    EXPECT_NEAR(Ui::RectTransform::Of(*page->Rects()[4]).ScreenRect().YMax(),
                static_cast<float>(Screen::Height()) - 40 - footer, 1);

    Tap("Remove all Rects");
    // The second press finds no bars left and must do nothing.
    Tap("Remove all Rects");
    EXPECT_TRUE(page->Rects().empty());
    RunFrames(2);
    Gone("Test Rect");
    // Adding has to work again after everything was removed, with the list starting from one.
    Tap("Add Rect on top");
    Until("Test Rect");
    EXPECT_EQ(page->Rects().size(), 1u);

    Tap("Toggle Safe Area");
    RunFrames(2);
    EXPECT_EQ(World::FindAll<SafeAreaObjectVisualizer>().size(), 1u);
    // The same button removes the visualizer that it created.
    Tap("Toggle Safe Area");
    RunFrames(2);
    EXPECT_TRUE(World::FindAll<SafeAreaObjectVisualizer>().empty());
}

TEST_F(ModulePagesTest, NativeFactsCompareTheConversionsAndAMissingMailProgramIsReported)
{
    // A known size gives the text below exact numbers to match.
    Screen::SetSize({540, 1170});
    OpenPage<NativeUtilsDebugMenu>("Native Utils");
    const std::string info = NativeUtilsDebugMenu::GetInfo();
    // The width converted back to pixels has to give the real 540, so a wrong density in either
    // direction would show.
    EXPECT_NE(info.find("Converted Screen Width in Pixels: " + UiUtilities::Bold("540")), std::string::npos) << info;
    EXPECT_NE(info.find("Screen Height in Pixels: " + UiUtilities::Bold("1170")), std::string::npos) << info;
    EXPECT_NE(info.find("Converted Screen Width in DP: " + UiUtilities::Bold(ToText(Native::ScreenWidthInDp()))),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Is Phone: " + UiUtilities::Bold("True")), std::string::npos) << info;
    EXPECT_NE(info.find("Is Tablet: " + UiUtilities::Bold("False")), std::string::npos) << info;

    Tap("Contact Us");
    RunFrames(2);
    EXPECT_FALSE(Shows("No email composer"));
    // Makes opening an address fail, which is how the page learns that there is no mail program.
    // The tap before this one shows that no message appears when opening works.
    Device::Settings::Set("open_url_fails", true);
    Tap("Contact Us");
    Until("No email composer");
    EXPECT_TRUE(Shows("Error"));
}

TEST_F(ModulePagesTest, TheFrameMonitorClearsTheNotchAndTheFooterAndGoesWithItsLastModule)
{
    Screen::SetSafeInsets({.bottom = 30, .top = 40});
    OpenPage<InfoPage>("Info");
    Tap("FPS Profiler");
    RunFrames(2);
    std::map<AdjustForEnum, Rect> corners;
    const auto positioned = World::FindAll<FrameMonitorCustomPositioning>(Inactive::Include);
    // Both corners are indexed and sorted below, so there must be exactly two.
    ASSERT_EQ(positioned.size(), 2u);
    // The margins are in canvas units and have to be multiplied by this to compare with screen
    // pixels. At a scale of 0.5, a margin of 16 units is 8 pixels.
    const float scale = positioned[0]->Owner()->GetInParent<Ui::Canvas>()->ScaleFactor();
    // The sign of the anchored height tells the corners apart: below zero hangs down from the top
    // edge, anything else stands on the bottom.
    for (const auto& corner : positioned)
        corners[corner->Transform().AnchoredPosition().y < 0 ? AdjustForEnum::Top : AdjustForEnum::Bottom] =
            Ui::RectTransform::Of(*corner->Owner()).ScreenRect();
    // Each corner keeps its margin from the edge, then moves clear of what covers it.
    EXPECT_NEAR(corners[AdjustForEnum::Top].YMax(), static_cast<float>(Screen::Height()) - 124 * scale - 40, 1);
    // The footer's height is already in pixels and is not scaled. The bottom inset of 30 is not
    // part of this sum.
    EXPECT_NEAR(corners[AdjustForEnum::Bottom].y, 16 * scale + Native::AdDefaultHeightInPx(), 1);

    using enum Device::FrameMonitorManager::ModuleType;
    // The other modules go on before the first goes off, so that the monitor has a reason to stay.
    for (const char* module : {"RAM Profiler", "Audio Profiler", "Advance Profiler"})
        Tap(module);
    Tap("FPS Profiler");
    RunFrames(2);
    const auto monitor = World::Find<Device::FrameMonitorManager>();
    ASSERT_TRUE(monitor);
    EXPECT_FALSE(FrameMonitorManagerExtension::IsModuleTypeEnabled(*monitor, Fps));
    EXPECT_FALSE(FrameMonitorManagerExtension::AreAllModuleTypeDisabled(*monitor));
    for (const char* module : {"RAM Profiler", "Audio Profiler", "Advance Profiler"})
        Tap(module);
    RunFrames(2);
    // The same taps now switch the last modules off, and the monitor has to leave the scene with
    // them.
    EXPECT_FALSE(World::Find<Device::FrameMonitorManager>());
}

// Needs the whole game, unlike the fixture above, because the pages are to meet their real
// modules.
class ModulePagesMonkeyTest : public GameTest
{
};

TEST_F(ModulePagesMonkeyTest, RandomInputInsideTheModulesPagesRaisesNothing)
{
    DataFolder::Write("device.json", R"({"test_device": true, "os_version": 32})");
    LaunchGame();
    GoHome();
    // Other pages crash the game on purpose, so the input stays on these.
    const std::vector<std::string> pages = {
        "Safe Area",   "Native Utils", "Custom Event Lib", "Sharing",           "Consent",
        "UMP Consent", "ATT",          "Inventory",        "Installation Info", "Local Notifications",
        "InAppUpdate", "Leaderboards", "App Rating",       "Cross Promo",       "ANR WatchCat",
        "VIP",         "Statistics",   "In Game Console",
    };
    // Looked up anew at each use, since random input may close or replace the menu. Gives an empty
    // reference when there is none.
    const auto menu = [] {
        const auto menus = World::FindAll<DebugMenuSystem>();
        return menus.empty() ? Ref<DebugMenuSystem>() : menus.front();
    };
    // Gives an empty string when no title is shown. That is not in the list of pages, so the loop
    // then picks a page itself.
    const auto shownTitle = [] {
        for (const auto& label : World::FindAll<Ui::Label>())
            if (label->Owner()->Name() == "DebugTitle")
                return label->Text();
        return std::string();
    };
    for (int step = 0; step < 200; ++step)
    {
        if (!menu() || !menu()->IsOpened())
            PressKey(Key::D);
        if (std::ranges::find(pages, shownTitle()) == pages.end())
        {
            // The step chooses the page, so the choice is repeatable. With 18 pages, step 20 leads
            // to index 2, "Custom Event Lib".
            const std::string title = pages.at(static_cast<std::size_t>(step) % pages.size());
            for (const auto& tab : menu()->TabsRootObject()->Children())
                if (tab->Name() == title + " tab")
                    tab->Get<Ui::Toggle>()->SetIsOn(true);
            RunFrames(2);
        }
        // One input at a time, so the menu and the page are checked again before the next one and
        // the input cannot wander far off the list.
        Monkey(1);
    }
}

}
}
