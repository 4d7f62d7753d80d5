/*
 * Drives the backend pages of the debug menu inside the launched game and checks what the screen,
 * the device journal, the stored data or the clipboard holds afterwards. A test puts its settings
 * and files in place, launches, opens one page through the tab list and then taps the page's own
 * controls. The helpers let half a second of game time pass between scrolling and tapping. The
 * journal keeps growing during a test, so its counts are either taken from a remembered position
 * or read as running totals.
 */
#include "analytics/api/analytics.h"
#include "analytics/skarvet/skarvet_collector.h"
#include "analytics/trackers/data.h"
#include "app_core/backend/remote_config.h"
#include "debug/pages/analytics_debug_menu.h"
#include "debug/pages/backend_debug_pages.h"
#include "debug/pages/module_report.h"
#include "debug/test_device_launch.h"
#include "device/journal.h"
#include "engine/input/clipboard.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

class BackendPagesTest : public GameTest
{
protected:
    void LaunchOnTestDevice(const std::string& settings = "") { Tumbletile::LaunchOnTestDevice(*this, settings); }

    /// Scrolls the button whose caption is the text into view, and taps it.
    void ScrollAndTap(const std::string& caption)
    {
        // A caption that matches no button is not reported by this search: nothing scrolls, and
        // Tap is still called with that caption.
        for (const auto& list : World::FindAll<Ui::ScrollView>())
        {
            for (const auto& button : list->Owner()->GetAllInChildren<Ui::Button>())
            {
                const auto label = button->Owner()->GetInChildren<Ui::Label>();
                // The label is tested before its text is read, because a button may have none.
                // Captions are compared whole, so "Copy" does not match a longer text that
                // contains it.
                if (list->Vertical() && label && label->Text() == caption)
                    list->CenterOn(button->Transform());
            }
        }
        RunSeconds(0.5);
        Tap(caption);
    }

    // Call this with the menu closed, since the same key closes an open menu. The tab is found by
    // its object name, such as "Skarvet tab", but tapped by the title alone.
    void OpenPage(const std::string& title)
    {
        PressKey(Key::D);
        Tap("DebugTabs");
        RunSeconds(0.5);
        // The tab list is longer than the screen.
        for (const auto& list : World::FindAll<Ui::ScrollView>())
            for (const auto& tab : list->Owner()->GetAllInChildren<Ui::RectTransform>())
                if (tab->Owner()->Name() == title + " tab")
                    list->CenterOn(*tab);
        RunSeconds(0.5);
        Tap(title);
    }
};

TEST_F(BackendPagesTest, TheAnalyticsServicesPageShowsItsStateAndOnlyTheEndsOfItsKeys)
{
    SkarvetCollector collector;
    // The collector has to exist first, because its address goes into the settings. These start
    // with a comma and have no braces of their own: they are a fragment of a JSON object, not a
    // whole document.
    LaunchOnTestDevice(Format(R"(, "skarvet_api_key": "{0}", "skarvet_hmac_key": "{1}", "skarvet_endpoint": "{2}")",
                              SkarvetCollector::ApiKey, SkarvetCollector::HmacKey, collector.Url()));
    Play(1);
    OpenPage("Skarvet");
    Until("General");
    Until("Production");
    Until("Events tracker for this session");
    // Each key is shown as 32 stars and four characters. The check for the full key further down
    // makes sure that it does not also appear unmasked.
    Until(std::string(32, '*') + "e1f0");
    Until(std::string(32, '*') + "4c5d");
    EXPECT_FALSE(Shows(std::string(SkarvetCollector::ApiKey)));
    EXPECT_FALSE(Shows("Skarvet is not initialized"));
}

TEST_F(BackendPagesTest, WithoutKeysTheAnalyticsServicesPageSaysItIsOff)
{
    LaunchOnTestDevice();
    OpenPage("Skarvet");
    Until("Skarvet is not initialized");
    // With the service off the staging keys still have their place on the page, while the row
    // about the session's tracker is missing.
    Until("Staging Keys");
    EXPECT_FALSE(Shows("Events tracker for this session"));
}

TEST_F(BackendPagesTest, TheAnalyticsPageSendsTheCommonEvents)
{
    LaunchOnTestDevice();
    OpenPage("Analytics");
    Until("Providers");
    const auto page = World::Find<AnalyticsDebugMenu>();
    // Reads a row's value as the label that follows its title in child order. The bound is written
    // as index + 1 < size so that the last label is never taken for a title, and so that an empty
    // list ends the loop at once; size() - 1 would wrap round to a huge number there.
    const auto valueOf = [&](const std::string& label) {
        const auto labels = page->Owner()->GetAllInChildren<Ui::Label>();
        for (std::size_t index = 0; index + 1 < labels.size(); ++index)
            if (labels[index]->PlainText() == label)
                return labels[index + 1]->PlainText();
        // Throwing keeps a missing row from being mistaken for a row with an empty value.
        throw std::runtime_error("no row " + label);
    };
    EXPECT_EQ(valueOf("Status"), "Ready");
    EXPECT_EQ(valueOf("Testing Status"), "None Not Inited");

    // Remembers where the journal ends before the tap, so that events logged during the launch
    // stay out of the counts.
    const auto before = Device::Journal::Read("analytics").size();
    Tap("Test Common Events");
    RunSeconds(2);
    EXPECT_EQ(valueOf("Testing Status"), "Done Inited");
    const auto sent = Device::Journal::Read("analytics");
    const auto count = [&](const std::string& event) {
        return std::count_if(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(), [&](const Json& line) {
            // Only the lines of one service count, so an event that is also recorded for another
            // service is not counted twice.
            return line["service"].AsString() == "firebase" && line["event"].AsString() == event;
        });
    };
    // Every kind, event and screen of an ad; four kinds of game event at ten scores each; every screen.
    EXPECT_EQ(count("zq_ads"), 6 * 4 * 16);
    EXPECT_EQ(count("zq_game"), 40);
    EXPECT_EQ(count("zq_game_mode"), 40);
    EXPECT_EQ(count("zq_screen_show"), 16);
    EXPECT_EQ(count("zq_iap"), 4);
    EXPECT_EQ(count("zq_item_use"), 1);
    // Unlike the events, the properties are counted over the whole journal and by the start of
    // their name; six lines are expected in all.
    const auto properties = Device::Journal::Read("analytics_properties");
    EXPECT_EQ(std::ranges::count_if(properties,
                                    [](const Json& line) {
                                        return line["service"].AsString() == "firebase" &&
                                               line["name"].AsString().starts_with("zq_theme");
                                    }),
              2 * 3);

    // A fresh record of launches and play time, which the analytics layer stores at its next save.
    AnalyticsSystem::Data::Get().launchNumber = 7;
    AnalyticsSystem::Data::Get().playedSeconds = 300;
    AnalyticsSystem::Data::Get().firstLaunch = false;
    Tap("Clear Data");
    // Each expected value differs from the one set before the tap, so a button that did nothing
    // would fail all three checks.
    EXPECT_EQ(AnalyticsSystem::Data::Get().launchNumber, 0);
    EXPECT_EQ(AnalyticsSystem::Data::Get().playedSeconds, 0);
    EXPECT_TRUE(AnalyticsSystem::Data::Get().firstLaunch);
}

TEST_F(BackendPagesTest, TheRemoteConfigPageListsEveryKeyFoldedAndCopiesItsValue)
{
    // The value is JSON text inside a JSON string, hence the escaped quotes. The copy expected at
    // the end is laid out afresh, on three lines with an indent of two spaces.
    DataFolder::Write("remote_config.json", R"({"SkarvetData": "{\"IsProd\": false}"})");
    LaunchOnTestDevice();
    // The page is opened only after the fetch, as the checks below expect its success and its
    // time.
    RunUntil([] { return RemoteConfig::Instance().Status() == RemoteConfigStatus::Fetched; });
    OpenPage("Remote Config");
    Until("Values");
    EXPECT_TRUE(RemoteConfigDebugPage::ConfigInfo().starts_with("LastFetchStatus: Success\nFetchTime: 3/4/2026"));
    EXPECT_TRUE(RemoteConfigDebugPage::ConfigSettings().ends_with("MinFetchInterval: 0ms (0:00:00)"));
    // No copy button shows while the keys are folded; tapping a key brings it up.
    EXPECT_FALSE(Shows("Copy"));
    ScrollAndTap("SkarvetData");
    ScrollAndTap("Copy");
    EXPECT_EQ(Clipboard::Text(), "{\n  \"IsProd\": false\n}");
}

TEST_F(BackendPagesTest, ALongEventNameIsHeldBackWhenValidatedAndCutWhenTruncated)
{
    LaunchOnTestDevice();
    OpenPage("Firebase Analytics");
    // 45 letters are five more than the 40 that truncation leaves.
    const std::string name(45, 'e');
    const auto send = [&] {
        ScrollAndTap("Log custom event");
        Until("Enter the event name to send");
        Type(name);
        Tap("Next");
        Until("Enter a name for the parameter");
        Tap("Next");
        Until("Send");
        Tap("Send");
        RunSeconds(1);
    };
    // Counts over the whole journal, so the totals carry over from one send to the next.
    const auto sent = [](const std::string& event) {
        return std::ranges::count_if(Device::Journal::Read("analytics"),
                                     [&](const Json& entry) { return entry["event"] == Json(event); });
    };

    // Truncating switches validation on.
    ScrollAndTap("Truncate data");
    // Both switches are on: the first 40 letters go out and the full name does not.
    send();
    EXPECT_EQ(sent(name.substr(0, 40)), 1);
    EXPECT_EQ(sent(name), 0);

    // Truncating without validation sends as it is.
    ScrollAndTap("Validate data");
    send();
    EXPECT_EQ(sent(name), 1);

    // Truncation goes off and validation comes back on. The long name is now held back, so both
    // totals stay at 1.
    ScrollAndTap("Truncate data");
    ScrollAndTap("Validate data");
    send();
    EXPECT_EQ(sent(name), 1);
    EXPECT_EQ(sent(name.substr(0, 40)), 1);
}

TEST_F(BackendPagesTest, TruncatingSwitchesValidationOn)
{
    LaunchOnTestDevice();
    OpenPage("Firebase Analytics");
    Tap("Truncate data");
    // Seeing the notice first gives its later absence a meaning: it has gone, rather than never
    // having appeared.
    Until("Truncating requires validation to be on.");
    Tap("Truncate data");
    Gone("Truncating requires validation to be on.");
}

}
}
