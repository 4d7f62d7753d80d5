#pragma once

#include "debug/menu/debug_menu_controller_interface.h"
#include "runtime/task.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Decides whether this is a test device: a development build, a device with the QA companion app, or one whose
/// installation token remote configuration lists; unless the tester has switched the mode off. Main thread only.
class TestDevice final : public IDebugMenuController
{
public:
    static constexpr std::string_view DebugDeviceKey = "ml-debug";
    static constexpr const char* DebugMenuConfigKey = "DebugMenuConfig";
    static constexpr const char* TestDeviceUserProperty = "debug_device";
    /// The preference that is 1 when the tester has switched the mode off. It is read once for each launch.
    static constexpr std::string_view DebugDisabledKey = "DEBUG_DISABLED";

    static TestDevice& Instance();

    /// Start-up hook: publishes the answer, follows the token and its list, and gives later message buses a tracker.
    static void Initialize();

    /// Evaluated, and logged, at every call.
    bool IsEnabled() override;

private:
    TestDevice();

    bool IsTestDevice();
    bool IsTestAppInstalled();
    bool IsTokenPresentInRemoteConfig() const;
    void SetToken(const std::string& token);
    Task<> UpdateConfigAsync();
    void UpdateTestDeviceStatus();

    std::vector<std::string> _enabledDebugDeviceTokenIDs;
    bool _isDebugByBuildSettings;
    bool _isDebugDisabledByUser;
    std::string _firebaseToken;
    std::optional<bool> _isTestAppInstalled;
    std::optional<bool> _isTestDevice;
};

}
