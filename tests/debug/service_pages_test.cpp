/*
 * Drives the debug menu's pages through a launched game as a tester would: a test launches, opens
 * a page by its tab and taps captions, then compares the page's labels with what the singletons,
 * the prefs, the log or the device journal hold. Row values are found in one flat list of labels,
 * in which a value follows its caption. Stored state can be checked right after a tap, while
 * labels are read after 1.1 seconds, so that a page which refreshes once a second has caught up.
 * Remote config and earlier records are written before the launch that is to find them.
 */
#include "app_core/data/data_cache_lite.h"
#include "app_core/data/inventory.h"
#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "debug/controls/display_controls.h"
#include "debug/menu/debug_menu_system.h"
#include "debug/pages/consent_debug_pages.h"
#include "debug/pages/inventory_debug_pages.h"
#include "debug/pages/promotion_debug_pages.h"
#include "debug/pages/service_state_debug_pages.h"
#include "debug/test_device_launch.h"
#include "device/journal.h"
#include "device/leaderboards/games_service.h"
#include "device/system_info.h"
#include "drive/looks.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/cache/data_cache.h"
#include "foundation/utilities/color_utilities.h"
#include "platform/consent/consent_bridge.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/ump_consent_provider.h"
#include "platform/rating/app_rating_module.h"
#include "runtime/json.h"
#include "runtime/strings.h"
#include "store/statistics/statistics.h"
#include "store/vip/vip.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

/// The pages of the service library's modules, in the whole game on a test device.
class ServicePagesTest : public GameTest
{
protected:
    // The settings are spliced in as raw JSON after the first key, so they have to begin with a
    // comma: `, "country": "DE"` gives `{"test_device": true, "country": "DE"}`. The launch also
    // accepts the terms, so a test that needs them unanswered calls LaunchGame itself.
    void Launch(const std::string& settings = "") { LaunchOnTestDevice(*this, settings); }

    /// On data where the terms were accepted before.
    void LaunchAgain()
    {
        // Neither writes device.json nor taps AcceptTerms, but relies on a Launch earlier in the
        // same test having left both behind.
        LaunchGame();
        RunUntil([] { return ModuleReport::GetMainLibStatusColor() == Color::Green(); }, "the service library");
    }

    void OpenPage(const std::string& title)
    {
        // The key is pressed just while the menu is closed or not yet created, so a test can go
        // from one page straight to another, and can also come back after a button has closed the
        // menu.
        if (!DebugMenuSystem::Instance() || !DebugMenuSystem::Instance()->IsOpened())
            PressKey(Key::D);
        Tap("DebugTabs");
        // A tab is addressed by its title plus " tab", so "VIP" taps "VIP tab". The scrolling
        // comes first because the tab may lie outside the visible part of the list.
        ScrollTo(*this, title + " tab");
        Tap(title + " tab");
        // Gives the chosen page two frames before a test reads its labels.
        RunFrames(2);
    }

    // For buttons that may lie outside the visible part of a long page, where a plain Tap is not
    // enough.
    void ScrollAndTap(const std::string& caption)
    {
        ScrollTo(*this, caption);
        Tap(caption);
    }

    /// The page's labels from the top, captions and values alike, with their tags.
    template <class Page>
    static std::vector<Ref<Ui::Label>> Labels()
    {
        // Searches from the page's owner downwards, so rows and buttons anywhere below it are
        // included, in the order in which the lookups below pair them. The page has to exist in
        // the world, so OpenPage comes first.
        return World::Find<Page>()->Owner()->template GetAllInChildren<Ui::Label>();
    }

    /// The label beside the row's own label, which shows its value.
    template <class Page>
    static Ref<Ui::Label> ValueLabelOf(const std::string& label)
    {
        // With the labels "Terms Accepted", "False", "Country Code", "DE", asking for "Country
        // Code" matches index 2 and returns index 3. The loop stops one short of the end so that
        // index + 1 stays valid, and an empty list ends it at once, as 1 < 0 fails. The first
        // match wins, so a caption must not appear earlier as another row's value.
        const auto labels = Labels<Page>();
        for (std::size_t index = 0; index + 1 < labels.size(); ++index)
            if (labels[index]->PlainText() == label)
                return labels[index + 1];
        // A missing row ends the test with its name instead of handing a null reference to the
        // caller.
        throw std::runtime_error("no row " + label);
    }

    /// What the row of that label shows, without tags.
    template <class Page>
    static std::string ValueOf(const std::string& label)
    {
        return ValueLabelOf<Page>(label)->PlainText();
    }

    /// The same with its tags.
    template <class Page>
    static std::string RichValueOf(const std::string& label)
    {
        // Needed where the colour itself is checked, since the plain text drops it.
        return ValueLabelOf<Page>(label)->Text();
    }

    // Compares whole texts, so rows that were built twice give 2 where 1 is expected. A caption
    // that is not there gives 0, where ValueOf would throw, which makes this the way to check that
    // a row is gone.
    template <class Page>
    static long CountOf(const std::string& caption)
    {
        return std::ranges::count_if(Labels<Page>(), [&](const auto& label) { return label->PlainText() == caption; });
    }

    template <class Page>
    static bool IsLocked(const std::string& caption)
    {
        // The caption is a label below the button's owner, so the button is recognised through it.
        // An unknown caption throws, so that a missing button cannot pass for a locked or an
        // unlocked one.
        for (const auto& button : World::Find<Page>()->Owner()->template GetAllInChildren<Ui::Button>())
            if (button->Owner()->template GetInChildren<Ui::Label>()->PlainText() == caption)
                return !button->Interactable();
        throw std::runtime_error("no button " + caption);
    }

    /// Taps the alert's button once the alert with that text shows, its line ends read as blanks.
    void Confirm(std::string alert)
    {
        // The blank before a line end stays: "name: \nThe" is looked up as "name:  The", with two
        // blanks.
        alert = Strings::Replace(alert, "\n", " ");
        Until(alert);
        Tap("OK");
        // Without this wait, a second Confirm with the same text could find the alert that is
        // still closing, as when the leaderboard setup runs twice.
        Gone(alert);
    }
};

TEST_F(ServicePagesTest, TheConsentPageStoresEachAnswerAndShowsItWithinASecond)
{
    // Launch would accept the terms at once, and the page could not be seen before they are
    // answered.
    DataFolder::Write("device.json", R"({"test_device": true})");
    LaunchGame();
    Until("AcceptTerms");
    OpenPage("Consent");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Terms Accepted"), "False");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Current provider"), "OptOutWithRequestConsentProvider");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Is in OptIn country"), "False");

    // Outside the European region the sixth row withdraws the consent, and the fifth gives it again.
    const std::vector<std::pair<std::string, bool>> steps = {
        {"Accept Terms", false},
        {"Accept Terms And Targeted Ads", true},
        {"Disable Targeted Ads", false},
        {"Enable Targeted Ads", true},
    };
    ConsentManager& consent = ConsentManager::Instance();
    // The steps build on one another, so their order matters. From the second on, the expected
    // answer is the opposite of the one before, so a tap without effect fails.
    for (const auto& [button, isGiven] : steps)
    {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_TRUE(consent.AreTermsAccepted());
        EXPECT_EQ(consent.Ads().IsConsentGiven(), isGiven);
        // The stored pref is compared before any time passes, as the answer has to be saved by the
        // tap itself. The page gets its second to follow.
        EXPECT_EQ(Prefs::Find("targeted_ads"), Prefs::Value(isGiven ? 1 : 0));
        RunSeconds(1.1);
        EXPECT_EQ(ValueOf<ConsentDebugMenu>("Terms Accepted"), "True");
        EXPECT_EQ(ValueOf<ConsentDebugMenu>("Targeted Ads Enabled"), isGiven ? "True" : "False");
    }
}

TEST_F(ServicePagesTest, AEuropeanPlayerIsOfferedTheConsentFormInsteadOfAWithdrawal)
{
    Launch(R"(, "country": "DE")");
    // In this country the form comes up during the launch. Accepting it gives the consent that is
    // taken back further down.
    Tap("ConsentFormAccept");
    OpenPage("Consent");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Current provider"), "UmpConsentProvider");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Is in OptIn country"), "True");
    EXPECT_EQ(ValueOf<ConsentDebugMenu>("Country Code"), "DE");
    EXPECT_FALSE(Shows("Disable Targeted Ads"));

    // The form lets the player take the consent back.
    ASSERT_TRUE(ConsentBridge::Instance().CanRequestAds());
    Tap("Show Consent Form");
    Tap("ConsentFormRefuse");
    Gone("ConsentFormRefuse");
    // The assertion before the form makes this meaningful: the answer was true, so it is the
    // refusal that turned it to false.
    EXPECT_FALSE(ConsentBridge::Instance().CanRequestAds());
    OpenPage("UMP Consent");
    EXPECT_EQ(ValueOf<UmpConsentDebugPage>("Country Code"), "DE");
}

TEST_F(ServicePagesTest, TheUmpPageTogglesResetsAndTellsWhatThePluginAnswered)
{
    Launch();
    ConsentBridge& bridge = ConsentBridge::Instance();
    OpenPage("UMP Consent");
    // Read instead of assumed, so the test holds for either starting value, and the second toggle
    // has to lead back to it.
    const bool wasTestDevice = bridge.IsTestDeviceEnabled();
    Tap("Toggle Test Device");
    EXPECT_NE(bridge.IsTestDeviceEnabled(), wasTestDevice);
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<UmpConsentDebugPage>("TestDeviceEnabled"), wasTestDevice ? "False" : "True");
    Tap("Toggle Test Device");
    EXPECT_EQ(bridge.IsTestDeviceEnabled(), wasTestDevice);

    Tap("Request Consent Info Update");
    Confirm("RequestConsentInfoUpdate Succeeded.");
    Tap("Are Privacy Options Required");
    Confirm("Privacy options are not required.");
    Tap("Can Request Ads");
    Confirm("Ads can be requested.");
    // The effect shows in the next answer, which turns from "can be requested" to "can not be
    // requested".
    Tap("Reset");
    Tap("Can Request Ads");
    Confirm("Ads can not be requested.");

    SetDevice("consent_request_fails", "true");
    Tap("Request Consent Info Update");
    Confirm("RequestConsentInfoUpdate failed with error: The consent service cannot be reached");

    // The stored answers go; the providers in memory wait for the next launch.
    Prefs::SetString(UmpConsentProvider::DataKey, "{}");
    // Set to 1 so that the 0 found after the removal cannot be a leftover.
    Prefs::SetInt("targeted_ads", 1);
    Tap("Request Consent Info Update");
    Confirm("RequestConsentInfoUpdate failed with error: The consent service cannot be reached");
    // The same request has to succeed once the service answers again, so a failure must not block
    // later ones.
    SetDevice("consent_request_fails", "false");
    Tap("Request Consent Info Update");
    Confirm("RequestConsentInfoUpdate Succeeded.");
    Tap("Remove Provider Prefs");
    // The two are cleared differently: the answer on targeted ads stays as a key with the value 0,
    // while the provider's record loses its key.
    EXPECT_EQ(Prefs::Find("targeted_ads"), Prefs::Value(0));
    EXPECT_FALSE(Prefs::HasKey(UmpConsentProvider::DataKey));
    EXPECT_FALSE(bridge.CanRequestAds());
}

TEST_F(ServicePagesTest, TheInventoryPageChangesOnlyTheItemOfEachButton)
{
    // The capacity of 1 is what the rows "0/1" and "1/1" further down rest on.
    DataFolder::Write("remote_config.json",
                      R"({"InventoryConfig": {"Capacities": [{"ItemId": "item_no_ads", "Capacity": 1}]}})");
    Launch();
    OpenPage("Inventory");
    const auto inventory = MainLib::Inventory::Instance();
    const std::vector<std::pair<std::string, std::string>> items = {
        {"No Ads", "item_no_ads"},           {"No Footers", "item_no_footers"},
        {"No Mrecs", "item_no_mrecs"},       {"No Interstitials", "item_no_interstitials"},
        {"No Rewarded", "item_no_rewarded"},
    };
    // A new player already holds some of them, lent until the level at which that kind of ad starts.
    const auto counts = [&] {
        // One count per item in the order of `items`, so an index means the same in both, and
        // comparing whole lists reveals a button that changes a neighbour's item.
        std::vector<int> held;
        for (const auto& [name, id] : items)
            held.push_back(inventory->GetItemsCount(id));
        return held;
    };
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const auto& [name, id] = items[index];
        SCOPED_TRACE(id);
        const std::vector<int> before = counts();
        std::vector<int> added = before;
        // If the counts were 0, 1, 1, 1, 0, the button at index 0 would have to give 1, 1, 1, 1,
        // 0.
        ++added[index];
        ScrollAndTap("Add '" + name + " Item'");
        EXPECT_EQ(counts(), added);
        RunSeconds(1.1);
        // Compared up to the slash, as this test sets a capacity for one of the items alone. The
        // slash belongs to the comparison, since "1" would also match the start of "12/1".
        EXPECT_TRUE(ValueOf<InventoryDebugMenu>(id).starts_with(ToText(added[index]) + "/"));
        ScrollAndTap("Remove '" + name + " Item");
        // Back to the counts from before the addition, so the next round starts from the same
        // state.
        EXPECT_EQ(counts(), before);
    }

    // An item at 0 stays listed, its count in yellow; a capacity of one holds one.
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<InventoryDebugMenu>("item_no_ads"), "0/1");
    EXPECT_TRUE(RichValueOf<InventoryDebugMenu>("item_no_ads").starts_with(ColorUtilities::ToYellow("0")));
    // Added twice against a capacity of 1: the second tap must change nothing, so the row reads
    // "1/1" and not "2/1".
    ScrollAndTap("Add 'No Ads Item'");
    ScrollAndTap("Add 'No Ads Item'");
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<InventoryDebugMenu>("item_no_ads"), "1/1");
    EXPECT_TRUE(RichValueOf<InventoryDebugMenu>("item_no_ads").starts_with(ColorUtilities::ToGreen("1")));
    EXPECT_EQ(ValueOf<InventoryDebugMenu>("Status"), Format("Items: {0}", inventory->Items().size()));

    ScrollAndTap("Clear Inventory");
    EXPECT_TRUE(inventory->Items().empty());
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<InventoryDebugMenu>("Status"), "Items: 0");
    // Clearing drops the entries themselves, so the row disappears, while an item taken down to 0
    // keeps its row.
    EXPECT_EQ(CountOf<InventoryDebugMenu>("item_no_ads"), 0);
}

TEST_F(ServicePagesTest, TheInstallationPageTellsAFirstLaunchFromALaterOne)
{
    // The first launch has to happen inside EarlierLaunch, so that the second one finds its data
    // and no longer counts as the first.
    EarlierLaunch([&] {
        Launch();
        OpenPage("Installation Info");
        EXPECT_EQ(ValueOf<InstallationInfoDebugPage>("Launch Type"), "FirstLaunch");
        // With no earlier version to name, the row shows "0.0".
        EXPECT_EQ(ValueOf<InstallationInfoDebugPage>("Previous Version"), "0.0");
        EXPECT_TRUE(ValueOf<InstallationInfoDebugPage>("Installation History").starts_with("#1. v"));
    });
    LaunchAgain();
    OpenPage("Installation Info");
    EXPECT_EQ(ValueOf<InstallationInfoDebugPage>("Launch Type"), "Normal");
}

TEST_F(ServicePagesTest, TestScoresGoToTheDevelopmentLeaderboardOnly)
{
    Launch();
    OpenPage("Leaderboards");
    EXPECT_EQ(ValueOf<LeaderboardsDebugPage>("Leaderboard Id"), "stars");
    EXPECT_EQ(ValueOf<LeaderboardsDebugPage>("Dev Leaderboard Id"), "stars-dev");

    // A second setup that succeeds adds the rows of a signed-in player once.
    for (int time = 0; time < 2; ++time)
    {
        Tap("Run Setup");
        Confirm("Setup successful.");
    }
    EXPECT_EQ(CountOf<LeaderboardsDebugPage>("Sign In"), 1);
    Tap("Sign In");
    Confirm("You are now signed in.");
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<LeaderboardsDebugPage>("Signed In"), "True");

    // The launch, the setup and the sign-in may have written entries already, so the checks look
    // past this mark: three scores from `before` to `before + 2`, then the opened leaderboard at
    // `before + 3`.
    const std::size_t before = Device::Journal::Read("leaderboards").size();
    for (const char* button : {"Submit 100 Score", "Submit 200 Score", "Submit 500 Score"})
        ScrollAndTap(button);
    ScrollAndTap("Show Leaderboard");
    Tap("CloseLeaderboard");
    const std::vector<Json> journal = Device::Journal::Read("leaderboards");
    // Asserted and not just expected, because the lines below index up to `before + 3`.
    ASSERT_EQ(journal.size(), before + 4);
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(journal[before + index]["submitted"].AsString(), "stars-dev");
        const int scores[] = {100, 200, 500};
        EXPECT_EQ(journal[before + index]["score"].AsInt(), scores[index]);
    }
    EXPECT_EQ(journal[before + 3]["shown"].AsString(), "stars-dev");
    EXPECT_EQ(journal[before + 3]["timespan"].AsInt(), static_cast<int>(Device::LeaderboardTimespan::Weekly));

    ScrollAndTap("Request Player ID");
    // The expected id is a "g" followed by the first 20 characters of the device's identifier.
    Confirm("Player Id is: g" + Device::SystemInfo::DeviceUniqueIdentifier().substr(0, 20));
    // Goes offline after the id was fetched, so that just the display name's request meets the
    // missing network.
    SetDevice("online", "false");
    ScrollAndTap("Request Player Display Name");
    Confirm("Error getting player display name: \nThe network cannot be reached.");
}

TEST_F(ServicePagesTest, WithoutLeaderboardsOrATestBoardThePageOffersNothingToSubmit)
{
    EarlierLaunch([&] {
        Launch();
        // Changed after the launch but before the page is opened, so that the page is built with
        // the leaderboards off.
        AppDeclinationManager::Current()->leaderboardsEnabled = false;
        OpenPage("Leaderboards");
        EXPECT_TRUE(Shows("Leaderboards are disabled."));
        EXPECT_FALSE(Shows("Leaderboard Id"));
        EXPECT_FALSE(Shows("Run Setup"));
    });
    LaunchAgain();
    // An empty id means that there is no test board. The row then reads "Empty", and the setup and
    // submit buttons are left out, so that no test score can reach "stars" from here.
    AppDeclinationManager::Current()->devLeaderboardId = "";
    OpenPage("Leaderboards");
    EXPECT_EQ(ValueOf<LeaderboardsDebugPage>("Leaderboard Id"), "stars");
    EXPECT_EQ(ValueOf<LeaderboardsDebugPage>("Dev Leaderboard Id"), "Empty");
    EXPECT_TRUE(Shows("No Dev Leaderboard Id defined"));
    EXPECT_FALSE(Shows("Run Setup"));
    EXPECT_FALSE(Shows("Submit 100 Score"));
}

TEST_F(ServicePagesTest, EachCountedEventIsStoredAndShownWithinASecond)
{
    Launch();
    OpenPage("App Rating");
    const auto module = AppRatingModule::Instance();
    // Taken after the launch, which may have counted events of its own.
    const int before = module->GetData().eventCount;
    for (int time = 0; time < 10; ++time)
    {
        Tap("Increase Event Count");
        // Loaded anew after each tap, with no time in between, so every single count has to be
        // stored at once. The rounds expect `before + 1` up to `before + 10`.
        const auto stored = DataCache::LoadData<AppRatingModule::StoredData>(AppRatingModule::DataPrefsKey);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->eventCount, before + time + 1);
    }
    RunSeconds(1.1);
    EXPECT_TRUE(Strings::Contains(ValueOf<AppRatingDebugMenu>("Data"), "EventCount: " + ToText(before + 10)));
}

TEST_F(ServicePagesTest, ForcingTheInGameRatingIgnoresTheRuleThatTryingKeeps)
{
    // A player who has rated already is not asked again, unless a tester forces it.
    OpenData();
    // Saved before the launch, so that the module starts with a player who has rated.
    DataCacheLite::SaveData(AppRatingModule::DataPrefsKey, AppRatingModule::StoredData{.rateClicked = true});
    Launch();
    const auto stored = [] {
        return DataCacheLite::LoadData<AppRatingModule::StoredData>(AppRatingModule::DataPrefsKey).value();
    };
    // Both "Try" buttons are tapped below, yet the count is expected to rise by one in all, so
    // just one of the two tries counts as an occasion.
    const int events = stored().eventCount;
    for (const char* button : {"Try Show AppRating", "Try Show Fake AppRating"})
    {
        SCOPED_TRACE(button);
        OpenPage("App Rating");
        ScrollAndTap(button);
        EXPECT_FALSE(DebugMenuSystem::Instance()->IsOpened());
        // A window may need some time to open, so its absence means something only after a second.
        RunSeconds(1);
        EXPECT_FALSE(Shows("CloseRating"));
    }
    // Trying counts an occasion, and stores it.
    EXPECT_EQ(stored().eventCount, events + 1);

    OpenPage("App Rating");
    ScrollAndTap("Force Show Native AppRating");
    EXPECT_FALSE(DebugMenuSystem::Instance()->IsOpened());
    // The two kinds of rating are told apart by their buttons: the native one has "RatingLater",
    // the fake one "CloseRating".
    Tap("RatingLater");
    Gone("RatingLater");

    OpenPage("App Rating");
    ScrollAndTap("Force Show Fake AppRating");
    EXPECT_FALSE(DebugMenuSystem::Instance()->IsOpened());
    Until("CloseRating");
}

TEST_F(ServicePagesTest, TheCrossPromotionListingNumbersItsGamesAndMarksTheInstalledOnes)
{
    Launch(R"(, "installed_apps": ["com.example.comethop"])");
    OpenPage("Cross Promo");
    RunSeconds(1.1);
    // The whole listing is the value of a single row, so it is searched as one text, and printed
    // in full when a check fails.
    const std::string listing = ValueOf<CrossPromoDebugMenu>("Data");
    // The numbering has two digits and starts again under each heading. The "06. " below shows
    // that it reaches at least a sixth game.
    EXPECT_TRUE(Strings::Contains(listing, "Original Data\n01. ")) << listing;
    EXPECT_TRUE(Strings::Contains(listing, "Sorted Data\n01. ")) << listing;
    EXPECT_TRUE(Strings::Contains(listing, "06. ")) << listing;
    EXPECT_TRUE(Strings::Contains(listing, "com.example.comethop, installed")) << listing;
    EXPECT_TRUE(Strings::Contains(listing, ", new")) << listing;

    Tap("Dump RCSortingProvider structure");
    // The dump goes to the game's log and not to the page. A missing log reads as empty text,
    // which fails the check instead of throwing.
    EXPECT_TRUE(Strings::Contains(DataFolder::Read("game.log").value_or(""), R"("com.example.tidytrains":true)"));
}

TEST_F(ServicePagesTest, TheWatchdogsButtonsFollowWhetherItRuns)
{
    // One flag gives all three expectations: when the watchdog does not run, the row reads "False"
    // and both crash buttons are locked.
    const auto expectRunning = [&](bool runs) {
        OpenPage("ANR WatchCat");
        EXPECT_EQ(ValueOf<AnrWatchCatDebugPage>("Is the WatchCat currently running?"), runs ? "True" : "False");
        EXPECT_EQ(IsLocked<AnrWatchCatDebugPage>("Crash instantly"), !runs);
        EXPECT_EQ(IsLocked<AnrWatchCatDebugPage>("Crash after 5 seconds"), !runs);
    };
    EarlierLaunch([&] {
        Launch();
        expectRunning(false);
    });
    // Written between the launches: the first runs without this setting and the second with it.
    DataFolder::Write("remote_config.json", R"({"AnrWatchCatConfig": {"ShouldInitialize": true}})");
    LaunchAgain();
    expectRunning(true);
}

TEST_F(ServicePagesTest, TheVipPageRebuildsOneSetOfRowsAndBuysThroughTheMarket)
{
    // The configuration has to be chosen before the launch, since the VIP instance checked below
    // depends on it.
    Options().launch.config = GameConfig::Iap;
    Launch();
    const auto vip = Vip::UnsafeInstance();
    ASSERT_TRUE(vip);
    const auto& subscriptions = vip->GetAllSubscriptions();
    ASSERT_FALSE(subscriptions.empty());
    OpenPage("VIP");
    Until("Rebuild Page");
    RunSeconds(1.1);
    EXPECT_EQ(ValueOf<VipStatusDebugMenu>("Number of Available Subscriptions"), ToText(subscriptions.size()));
    Tap("Rebuild Page");
    RunSeconds(1.1);
    // A rebuild that kept the old rows would show this caption twice. In the same way there must
    // be one "Active" row for each subscription, and one button to buy the first.
    EXPECT_EQ(CountOf<VipStatusDebugMenu>("Rebuild Page"), 1);
    EXPECT_EQ(CountOf<VipStatusDebugMenu>("Active"), static_cast<long>(subscriptions.size()));
    EXPECT_EQ(CountOf<VipStatusDebugMenu>("Buy " + subscriptions.front().subscriptionId), 1);

    ScrollAndTap("Buy " + subscriptions.front().subscriptionId);
    Tap("SheetBuy");
    // The purchase may complete some frames after the sheet is confirmed, so the test waits for it
    // instead of checking at once.
    RunUntil([&] { return vip->IsActive(); }, "the subscription");
}

TEST_F(ServicePagesTest, ClearingThePurchaseStatisticsForgetsTheStoredRecord)
{
    Launch();
    auto& statistics = Statistics::Instance().MarketStatistics().GetDataHandler();
    // Changes the handler's own data through the reference, then saves it, so the page and the
    // store both start from 1234.
    statistics.data.cumulativeIapRevenue = 1234;
    statistics.SaveData();
    OpenPage("Statistics");
    RunSeconds(1.1);
    const auto text = [] { return World::Find<StatisticsDebugMenu>()->Owner()->GetInChildren<TextControl>()->Value(); };
    EXPECT_TRUE(Strings::Contains(text(), "\"CumulativeIapRevenue\": 1234")) << text();
    Tap("Clear AdsStatistics data");
    // The stored record has to be gone right after the tap. The page follows at its next refresh
    // and shows 0.
    EXPECT_FALSE(DataCache::HasData("market_statistics_data"));
    RunSeconds(1.1);
    EXPECT_TRUE(Strings::Contains(text(), "\"CumulativeIapRevenue\": 0")) << text();
}

}
}
