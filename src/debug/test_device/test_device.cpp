/*
 * Works out whether this is a test device and reports the answer to Crashlytics, Analytics and
 * listeners. Start-up, a new token and a fetched configuration all end in UpdateTestDeviceStatus,
 * which calls IsEnabled, and that tells listeners of a change. The answer can therefore change
 * within a session as its inputs arrive.
 */
#include "debug/test_device/test_device.h"

#include "analytics/firebase/firebase_analytics.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/firebase_installations.h"
#include "app_core/backend/remote_config.h"
#include "debug/build_options.h"
#include "engine/host/application.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "foundation/mediator/mediator_locator_debugger.h"
#include "foundation/platform/device_apps.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

struct DebugMenuConfig
{
    std::vector<std::string> enabledDebugDeviceTokenIDs;

    void Fields(JsonFields& field) { field("EnabledDebugDeviceTokenIDs", enabledDebugDeviceTokenIDs); }
};

}

TestDevice& TestDevice::Instance()
{
    static TestDevice instance;
    return instance;
}

void TestDevice::Initialize()
{
    TestDevice& device = Instance();
    // A first answer goes out before the token and the list are known; the handlers below bring it
    // up to date.
    device.UpdateTestDeviceStatus();
    device.UpdateConfigAsync();
    RemoteConfig::Instance().OnConfigFetched.Add(&device, &TestDevice::UpdateConfigAsync);
    FirebaseInstallations::Instance().OnTokenReady.Add(&device, &TestDevice::SetToken);
    MediatorLocatorDebugger::SetupMediatorTrackers();
}

TestDevice::TestDevice()
    : _isDebugByBuildSettings(BuildOptions::DebugMenuEnabled || Application::IsDevelopmentBuild()),
      _isDebugDisabledByUser(Prefs::GetInt(DebugDisabledKey) == 1)
{
}

bool TestDevice::IsEnabled()
{
    // The tester's switch outranks all the rest, a development build too.
    const bool answer = !_isDebugDisabledByUser && IsTestDevice();
    // The stored answer starts empty, so the first call tells listeners even when it is false;
    // after that only a change does. It is stored before the event, so a listener that calls
    // IsEnabled and gets the same answer does not set it off again.
    if (std::exchange(_isTestDevice, answer) != answer)
        OnStatusChanged.Invoke(answer);
    return answer;
}

bool TestDevice::IsTestDevice()
{
    try
    {
        // Both are worked out before the or, so that the log shows all three.
        const bool hasApp = IsTestAppInstalled();
        const bool isListed = IsTokenPresentInRemoteConfig();
        Debug::LogFormat("[DBG] IsDebugDevice: {0}, {1}, {2}", _isDebugByBuildSettings, hasApp, isListed);
        return _isDebugByBuildSettings || hasApp || isListed;
    }
    catch (const std::exception& error)
    {
        FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(HandledException(error)));
        return false;
    }
}

bool TestDevice::IsTestAppInstalled()
{
    // Asked once and kept, so an app installed later is not noticed in this session.
    if (!_isTestAppInstalled)
        _isTestAppInstalled = DeviceApps::IsInstalled(DeviceApps::TestAppId());
    return *_isTestAppInstalled;
}

bool TestDevice::IsTokenPresentInRemoteConfig() const
{
    // Before a token arrives the answer is no, even if the list held an empty entry.
    return !_firebaseToken.empty() && std::ranges::count(_enabledDebugDeviceTokenIDs, _firebaseToken) > 0;
}

void TestDevice::SetToken(const std::string& token)
{
    _firebaseToken = token;
    UpdateTestDeviceStatus();
}

Task<> TestDevice::UpdateConfigAsync()
{
    const auto config = co_await RemoteConfig::Instance().DeserializeAsync<DebugMenuConfig>(DebugMenuConfigKey, "DBG");
    // With no configuration the list becomes empty, and a device that was listed no longer counts
    // as such.
    _enabledDebugDeviceTokenIDs = config.value_or(DebugMenuConfig{}).enabledDebugDeviceTokenIDs;
    UpdateTestDeviceStatus();
}

void TestDevice::UpdateTestDeviceStatus()
{
    const std::string answer = ToText(IsEnabled());
    FirebaseCrashlytics::Instance().SetCustomKeyAsync(DebugDeviceKey, answer);
    FirebaseAnalytics::Instance().SetUserPropertyAsync(TestDeviceUserProperty, answer);
    Debug::LogFormat("DebugMenuRemoteConfig. LocalDevice Debug Status: {0}", answer);
}

}
