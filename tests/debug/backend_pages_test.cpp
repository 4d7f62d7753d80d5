#include "analytics/api/analytics.h"
#include "analytics/skarvet/skarvet_collector.h"
#include "app_core/backend/remote_config.h"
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
        for (const auto& list : World::FindAll<Ui::ScrollView>())
        {
            for (const auto& button : list->Owner()->GetAllInChildren<Ui::Button>())
            {
                const auto label = button->Owner()->GetInChildren<Ui::Label>();
                if (list->Vertical() && label && label->Text() == caption)
                    list->CenterOn(button->Transform());
            }
        }
        RunSeconds(0.5);
        Tap(caption);
    }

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
    LaunchOnTestDevice(Format(R"(, "skarvet_api_key": "{0}", "skarvet_hmac_key": "{1}", "skarvet_endpoint": "{2}")",
                              SkarvetCollector::ApiKey, SkarvetCollector::HmacKey, collector.Url()));
    Play(1);
    OpenPage("Skarvet");
    Until("General");
    Until("Production");
    Until("Events tracker for this session");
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
    Until("Staging Keys");
    EXPECT_FALSE(Shows("Events tracker for this session"));
}

TEST_F(BackendPagesTest, TheAnalyticsPageSendsTheCommonEvents)
{
    LaunchOnTestDevice();
    OpenPage("Analytics");
    Until("Providers");
    const auto before = Device::Journal::Read("analytics").size();
    Tap("Test Common Events");
    RunSeconds(2);
    EXPECT_GT(Device::Journal::Read("analytics").size(), before + 400);
}

TEST_F(BackendPagesTest, TheRemoteConfigPageListsEveryKeyFoldedAndCopiesItsValue)
{
    DataFolder::Write("remote_config.json", R"({"SkarvetData": "{\"IsProd\": false}"})");
    LaunchOnTestDevice();
    RunUntil([] { return RemoteConfig::Instance().Status() == RemoteConfigStatus::Fetched; });
    OpenPage("Remote Config");
    Until("Values");
    EXPECT_TRUE(RemoteConfigDebugPage::ConfigInfo().starts_with("LastFetchStatus: Success\nFetchTime: 3/4/2026"));
    EXPECT_TRUE(RemoteConfigDebugPage::ConfigSettings().ends_with("MinFetchInterval: 0ms (0:00:00)"));
    EXPECT_FALSE(Shows("Copy"));
    ScrollAndTap("SkarvetData");
    ScrollAndTap("Copy");
    EXPECT_EQ(Clipboard::Text(), "{\n  \"IsProd\": false\n}");
}

TEST_F(BackendPagesTest, ALongEventNameIsHeldBackWhenValidatedAndCutWhenTruncated)
{
    LaunchOnTestDevice();
    OpenPage("Firebase Analytics");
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
    const auto sent = [](const std::string& event) {
        return std::ranges::count_if(Device::Journal::Read("analytics"),
                                     [&](const Json& entry) { return entry["event"] == Json(event); });
    };

    // Truncating switches validation on.
    ScrollAndTap("Truncate data");
    send();
    EXPECT_EQ(sent(name.substr(0, 40)), 1);
    EXPECT_EQ(sent(name), 0);

    // Truncating without validation sends as it is.
    ScrollAndTap("Validate data");
    send();
    EXPECT_EQ(sent(name), 1);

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
    Until("Truncating requires validation to be on.");
    Tap("Truncate data");
    Gone("Truncating requires validation to be on.");
}

}
}
