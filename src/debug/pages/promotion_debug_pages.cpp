/*
 * Builds three debug pages: leaderboards, app rating and cross promotion. The leaderboard page
 * grows in steps, as its sign-in, score and player buttons appear once the leaderboard manager is
 * initialized, either before the page started or through its setup button. The rating page sends
 * its buttons to the rating module and does nothing when there is none. The cross promotion page
 * opens the mini store, logs the game ids and lists the entries before and after sorting. Results
 * of leaderboard calls arrive in callbacks and are shown as native notices.
 */
#include "debug/pages/promotion_debug_pages.h"

#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "debug/menu/debug_menu_system.h"
#include "foundation/logging/debug.h"
#include "foundation/platform/device_apps.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/ui_utilities.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/cross_promotion/cross_promo_asset_database.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "platform/cross_promotion/resource_providers.h"
#include "platform/cross_promotion/sorting_providers.h"
#include "platform/leaderboards/leaderboard_manager.h"
#include "platform/native_popups/native_popups.h"
#include "platform/rating/app_rating_module.h"
#include "runtime/json.h"
#include "runtime/type_name.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;
using UiUtilities::AppendValue;
using UiUtilities::Bold;

// The parentheses matter: they ask for twenty hyphens, while braces would make a string of two
// characters from the list.
const std::string Hyphens(20, '-');

// Makes a missing id stand out in red, where an empty row would be easy to overlook.
std::string OrEmpty(const std::string& id)
{
    return id.empty() ? ToRed("Empty") : id;
}

// Runs the action on the rating module if there is one. Without it the press has no effect, so the
// button handlers need no null check of their own.
template <class Action>
void WithRating(Action action)
{
    if (const Ref<AppRatingModule> module = AppRatingModule::Instance())
        action(*module);
}

}

void LeaderboardsDebugPage::OnStart()
{
    // The current declination is dereferenced without a check and so has to be set before this
    // page starts.
    const AppDeclination& declination = *AppDeclinationManager::Current();
    if (!declination.leaderboardsEnabled)
    {
        AddLongText("Leaderboards are disabled.", "");
        return;
    }
    AddText("Leaderboard Id", OrEmpty(declination.leaderboardId));
    // Kept in a field because the score and leaderboard buttons use it long after this method has
    // ended.
    _devLeaderboardId = declination.devLeaderboardId;
    AddText("Dev Leaderboard Id", OrEmpty(_devLeaderboardId));
    // Score submission and the leaderboard view both work on the dev id, so without one the page
    // ends here and offers no setup.
    if (_devLeaderboardId.empty())
    {
        AddLongText("No Dev Leaderboard Id defined", "");
        return;
    }
    LeaderboardManager& leaderboards = LeaderboardManager::Instance();
    AddText("Loaded class:", leaderboards.ControllerName());
    AddText("IsInitialized",
            [] { return UiUtilities::ToColoredString(LeaderboardManager::Instance().IsInitialized()); });
    AddButton(
        "Run Setup",
        [this] {
            // The first callback handles an error and the second one success. The extra buttons
            // are added in the second, since they need a manager that has been set up.
            LeaderboardManager::Instance().Setup(
                [](const std::string& error) { NativePopups::Notify("Error setting up leaderboards: \n" + error); },
                [this] {
                    AddExtraButtons();
                    NativePopups::Notify("Setup successful.");
                });
        },
        "Setup");
    // The manager may have been initialized before this page was built; then the buttons are there
    // without a press of Run Setup.
    if (leaderboards.IsInitialized())
        AddExtraButtons();
}

void LeaderboardsDebugPage::AddExtraButtons()
{
    // Sets the flag and reads its old value in one step. Setup can succeed more than once, and can
    // also follow a start that had already added the buttons; the later calls return here.
    if (std::exchange(_extraButtonsAdded, true))
        return;
    AddText("Signed In", [] { return UiUtilities::ToColoredString(LeaderboardManager::Instance().IsSignedIn()); });
    AddButton(
        "Sign In",
        [] {
            LeaderboardManager::Instance().SignIn(
                [](const std::string& error) { NativePopups::Notify("Error signing in: \n" + error); },
                [] { NativePopups::Notify("You are now signed in."); });
        },
        "SignIn");
    AddButton("Submit 100 Score", [this] { SubmitScore(100); }, "SubmitScore");
    AddButton("Submit 200 Score", [this] { SubmitScore(200); }, "SubmitScore");
    AddButton("Submit 500 Score", [this] { SubmitScore(500); }, "SubmitScore");
    AddButton(
        "Show Leaderboard",
        [this] {
            // Opens the dev leaderboard with the weekly, public scope. Just the error is reported,
            // as success shows itself by the leaderboard on screen.
            LeaderboardManager::Instance().ShowNativeLeaderboard(
                _devLeaderboardId, LeaderboardTimeScope::Weekly, LeaderboardUserScope::Public,
                [](const std::string& error) { NativePopups::Notify("Error showing leaderboard:\n\n" + error); });
        },
        "ShowNativeLeaderboard");
    AddButton(
        "Request Player ID",
        [] {
            // Here the success callback comes first and the error callback second, the reverse of
            // Setup and SignIn. The display name request below has this order too.
            LeaderboardManager::Instance().GetPlayerId(
                [](const std::string& id) { NativePopups::Notify("Player Id is: " + id); },
                [](const std::string& error) { NativePopups::Notify("Error getting player id: \n" + error); });
        },
        "GetPlayerId");
    AddButton(
        "Request Player Display Name",
        [] {
            LeaderboardManager::Instance().GetPlayerDisplayName(
                [](const std::string& name) { NativePopups::Notify("Player Display Name is: " + name); },
                [](const std::string& error) {
                    NativePopups::Notify("Error getting player display name: \n" + error);
                });
        },
        "GetPlayerDisplayName");
}

// Used by the three score buttons, which differ in the number they pass. The error callback goes
// before the success callback and gets no error text, so the notice cannot tell the cause.
void LeaderboardsDebugPage::SubmitScore(int score) const
{
    // Never the live leaderboard.
    LeaderboardManager::Instance().SubmitScore(
        _devLeaderboardId, score, [] { NativePopups::Notify("Error submitting score."); },
        [] { NativePopups::Notify("Score submitted successfully."); });
}

void AppRatingDebugMenu::OnStart()
{
    ClearPage();
    // Reads the module at each call and gives an empty text while there is none, so the row works
    // before the module exists.
    AddText("Handled Manually", [] {
        const Ref<AppRatingModule> module = AppRatingModule::Instance();
        return module ? ToText(module->IsHandledManually()) : std::string();
    });
    AddButton(
        "Force Trigger Event", [] { WithRating([](AppRatingModule& module) { module.TriggerEvent(); }); },
        "TriggerEvent");
    AddLongText("Data", DataText);
    AddButton(
        "Try Show AppRating",
        [this] {
            // The debug menu is closed first so that it does not cover the popup. The other
            // buttons that open a rating popup keep the same order.
            MenuSystem()->CloseMenu();
            WithRating([](AppRatingModule& module) { module.TryShowAppRatingPopup(); });
        },
        "TryShowAppRatingPopup");
    AddButton(
        "Try Show Fake AppRating",
        [this] {
            MenuSystem()->CloseMenu();
            WithRating([](AppRatingModule& module) { module.TryShowFakeAppRating(); });
        },
        "TryShowFakeAppRating");
    AddButton(
        "Force Show Fake AppRating",
        [this] {
            MenuSystem()->CloseMenu();
            WithRating([](AppRatingModule& module) { module.ShowFakeAppRating(); });
        },
        "ShowInGameFakeAppRating");
    AddButton(
        "Increase Event Count",
        [] {
            // Saves right after the increase, so that the new count is stored as well as held in
            // memory.
            WithRating([](AppRatingModule& module) {
                module.IncreaseEventCount();
                module.SaveData();
            });
        },
        "IncreaseEventCount");
    AddButton(
        "Force Show Native AppRating",
        [this] {
            MenuSystem()->CloseMenu();
            WithRating([](AppRatingModule& module) { module.ShowNativeRatingPopup(); });
        },
        "ShowNativeRatingPopup");
}

std::string AppRatingDebugMenu::DataText()
{
    const Ref<AppRatingModule> module = AppRatingModule::Instance();
    // The row says that the module is missing, so that this is not mistaken for stored data that
    // is empty.
    if (!module)
        return ToYellow("Module is NULL");
    const AppRatingModule::StoredData& data = module->GetData();
    std::string text;
    AppendValue(text, "LaunchCount", data.launchCount);
    AppendValue(text, "EventCount", data.eventCount);
    AppendValue(text, "RateClicked", data.rateClicked);
    AppendValue(text, "DontShow", data.dontShow);
    // The two dates go through their own helper, while the counts, flags and version use the
    // general one. All of them append to the same text, so the order of calls is the order of
    // lines.
    UiUtilities::AppendDate(text, "DateReminderPressed", data.dateReminderPressed);
    UiUtilities::AppendDate(text, "DateFirstLaunched", data.dateFirstLaunched);
    AppendValue(text, "AppVersion", data.appVersion);
    return ToGray(text);
}

void CrossPromoDebugMenu::OnStart()
{
    ClearPage();
    AddButton("Open Mini Store", [this] { OpenMiniStore(); }, "OpenMiniStore");
    AddButton("Dump RCSortingProvider structure", DumpSortingProviderStructure, "DumpSortingProviderStructure");
    AddLongText("Data", DataText);
}

void CrossPromoDebugMenu::OpenMiniStore() const
{
    // The store panel may not exist, and then the button does nothing. The page passes itself on
    // as the first argument.
    if (const Ref<UiMiniStoreIconsPanel> store = UiMiniStoreIconsPanel::Instance())
        store->OpenInternal(*this, false, true);
}

void CrossPromoDebugMenu::DumpSortingProviderStructure()
{
    const Ref<CrossPromo> module = CrossPromo::Instance();
    // Both the module and its resource provider can be missing, in which case nothing is logged.
    if (!module || !module->ResourceProvider())
        return;
    // Collects the ids as keys with the value true: entries with the ids "one" and "two" give an
    // object with "one": true and "two": true.
    Json structure = Json::Object();
    for (const GameEntry& entry : module->ResourceProvider()->Entries())
        structure.Set(entry.id, true);
    Debug::Log(structure.ToString());
}

std::string CrossPromoDebugMenu::DataText()
{
    std::string text = Bold("Database Entries: ") + "\n";
    // The database comes from the configuration and not from the module, so its entries are listed
    // even if the module does not exist.
    if (const Ref<CrossPromoAssetDatabase> database = MainLibConfig::Instance()->crossPromo.androidDatabase)
        for (const GameEntry& entry : database->Entries())
            text += Format("{0} ({1})\n - IconName: {2}\n - TrackId: {3}\n - AppAction: {4}\n", entry.appName, entry.id,
                           entry.iconName, entry.trackId, entry.appAction);
    const Ref<CrossPromo> module = CrossPromo::Instance();
    if (!module)
        return text;
    // Either provider can be null. Its name is then left empty, and without a resource provider
    // the original list has no lines.
    const IResourceProvider* resources = module->ResourceProvider();
    const ISortingProvider* sorting = module->SortingProvider();
    text += "\n" + Bold("Game Entry Data") + "\n" + Hyphens + "\n";
    text += Format("Featured Icon index: {0}\n", module->Counter());
    // The pointer is dereferenced for typeid so that the row names the class of the actual
    // provider and not the interface.
    text += "ResourceProvider: " + (resources ? TypeName(typeid(*resources)) : std::string()) + "\n";
    text += "SortingProvider: " + (sorting ? TypeName(typeid(*sorting)) : std::string()) + "\n";
    text += Hyphens + "\n" + Bold("Original Data") + "\n";
    if (resources)
    {
        // Raised before it is printed, so the first line has the number 01 and the tenth has 10.
        int position = 0;
        for (const GameEntry& entry : resources->Entries())
            text += Format("{0:00}. {1}, {2}\n", ++position, entry.appName, entry.id);
    }
    text += Hyphens + "\n" + Bold("Sorted Data") + "\n";
    // A new counter starts at zero, so an entry's number here can be compared with its number in
    // the original list to see how sorting moved it.
    int position = 0;
    // These entries come from the module itself. Each one is looked up on the device by its id to
    // mark it as installed or new.
    for (const GameEntry& entry : module->Entries())
        text += Format("{0:00}. {1}, {2}, {3}\n", ++position, entry.appName, entry.id,
                       DeviceApps::IsInstalled(entry.id) ? ToYellow("installed") : ToGreen("new"));
    return text;
}

}
