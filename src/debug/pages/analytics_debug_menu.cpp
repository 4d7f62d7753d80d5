/*
 * Runs a scripted test of the analytics layer from a debug page and reports how far it got. The
 * test is a coroutine: it initialises analytics, waits until it is ready, fires the common events,
 * and records each stage in _status, which the page's text reads through a callback. _initialized
 * guards the set-up, so later runs go straight to the readiness check. The provider list works on
 * its own and can be read before any test has run.
 */
#include "debug/pages/analytics_debug_menu.h"

#include "analytics/api/advertising_events.h"
#include "analytics/api/analytics.h"
#include "analytics/api/gameplay_events.h"
#include "analytics/api/purchase_events.h"
#include "analytics/providers/facebook_manager.h"
#include "analytics/providers/manager.h"
#include "analytics/trackers/data.h"
#include "app_core/backend/remote_config.h"
#include "app_core/modules/module_status.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/color_utilities.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

TUMBLETILE_ENUM_NAMES(AnalyticsDebugMenu::Status, None, Initializing, InitializingError, TestingEvents, EventError,
                      Done);

namespace
{

std::string BoldWhite(std::string_view text)
{
    return "<b><color=#FFFFFF>" + std::string(text) + "</color></b>";
}

}

void AnalyticsDebugMenu::OnStart()
{
    AddText("Status", GetStatus);
    AddText("Testing Status", [this] {
        return Format("{0} {1}", EnumName(_status),
                      _initialized ? ColorUtilities::ToGreen("Inited") : ColorUtilities::ToYellow("Not Inited"));
    });
    AddButton("Test Common Events", [this] { StartRoutine(TestCommonEvents()); }, "TestCommonEvents");
    AddButton("Clear Data", ClearData, "ClearData");
    AddLongText("Providers", [this] { return GetProvidersInfo(); });
}

std::string AnalyticsDebugMenu::GetStatus()
{
    return Analytics::IsReady() ? ColorUtilities::ToGreen("Ready") : ColorUtilities::ToYellow("Not Ready");
}

std::string AnalyticsDebugMenu::GetProvidersInfo()
{
    // Looked up on demand and then kept, because the page can open before there is a manager;
    // until then the text is empty.
    if (!_manager)
        _manager = Analytics::GetManager();
    if (!_manager)
        return "";
    std::string text;
    for (const auto& provider : _manager->GetProviders())
    {
        // typeid on a reference to a polymorphic object yields its dynamic type, so the line names
        // the concrete provider and not the interface.
        const AnalyticsSystem::IProvider& shown = *provider;
        text += BoldWhite(TypeName(typeid(shown))) + " " + ModuleStatusHelper::ToStringColored(provider->Status()) +
                " Sent Events " + BoldWhite(std::to_string(provider->EventsSentCount())) + "\n";
    }
    return ColorUtilities::ToGray(text);
}

void AnalyticsDebugMenu::ClearData()
{
    AnalyticsSystem::Data::Set(AnalyticsSystem::Data{});
}

void AnalyticsDebugMenu::Initialize()
{
    if (_initialized)
        return;
    Debug::Log("Analytics.Initialize - Start");
    // Cleared before Analytics::Initialize, so that the set-up begins from default data.
    // _initialized is set last: if anything here throws, the next press repeats the whole
    // sequence.
    ClearData();
    Analytics::Initialize(RemoteConfig::Instance(), &FacebookManager::Instance());
    Debug::Log("Analytics.Initialize - SUCCESS");
    _initialized = true;
}

Task<> AnalyticsDebugMenu::TestCommonEvents()
{
    co_await NextFrame();
    Debug::Log("AnalyticsTest.Start");
    _status = Status::Initializing;
    try
    {
        Initialize();
    }
    catch (const std::exception& error)
    {
        _status = Status::InitializingError;
        Debug::LogException(error);
        throw;
    }
    Debug::Log("wait for Analytics.IsReady");
    // The status stays at Initializing for as long as this wait lasts.
    co_await WaitUntil(Analytics::IsReady);
    // Ready does not mean that each provider came up. After this exit _initialized is already
    // true, so another press skips the set-up and checks the providers again.
    if (!Analytics::NotInitializedProviders().empty())
    {
        _status = Status::InitializingError;
        co_return;
    }
    _status = Status::TestingEvents;
    // Lets a frame pass with TestingEvents as the status, since TestEvents then runs to its end
    // without yielding.
    co_await NextFrame();
    Debug::Log("testing");
    try
    {
        TestEvents();
    }
    catch (...)
    {
        // The status is recorded before the rethrow, so the page still shows where the run
        // stopped.
        _status = Status::EventError;
        throw;
    }
    _status = Status::Done;
}

void AnalyticsDebugMenu::TestEvents()
{
    for (const GameItem item : EnumValues<GameItem>())
        Analytics::ItemUsed(item);
    for (const AdvertisementType type : EnumValues<AdvertisementType>())
        for (const AdvertisementEvent event : EnumValues<AdvertisementEvent>())
            for (const AppScreen screen : EnumValues<AppScreen>())
                for (const GameMode mode : EnumValues<GameMode>())
                    Analytics::Advertisement(type, event, screen, mode);
    for (const ThemeItem item : EnumValues<ThemeItem>())
        for (int value = 0; value < 3; ++value)
            Analytics::UseTheme(item, value);
    // Scores run 0, 10, up to 90, which makes ten calls for each event.
    for (const Analytics::GameEvent event : EnumValues<Analytics::GameEvent>())
        for (int score = 0; score < 100; score += 10)
            Analytics::Game(event, score, {});
    for (const GameMode mode : EnumValues<GameMode>())
        for (const Analytics::GameEvent event : EnumValues<Analytics::GameEvent>())
            for (int score = 0; score < 100; score += 10)
                Analytics::GameMode(mode, event, score);
    for (const GameItem item : EnumValues<GameItem>())
        for (const InAppPurchaseEvent event : EnumValues<InAppPurchaseEvent>())
            Analytics::InAppPurchase(item, event);
    for (const AppScreen screen : EnumValues<AppScreen>())
        Analytics::ShowScreen(screen);
}

}
