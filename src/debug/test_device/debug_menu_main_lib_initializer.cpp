/*
 * Plugs two parts into the debug menu: a logger that forwards each message to Crashlytics, and the
 * TestDevice singleton as the controller that answers whether the menu is enabled.
 */
#include "debug/test_device/debug_menu_main_lib_initializer.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "debug/menu/debug_menu_system.h"
#include "debug/test_device/test_device.h"

namespace Tumbletile::DebugMenuMainLibInitializer
{
namespace
{

class CrashlyticsLoggerImpl final : public IDebugMenuLoggerImpl
{
public:
    void Log(const std::string& message) override { FirebaseCrashlytics::Instance().LogAsync(message); }
};

}

void Initialize()
{
    const auto menu = DebugMenuSystem::Instance();
    // The menu takes ownership of the logger.
    menu->SetLoggerImpl(std::make_unique<CrashlyticsLoggerImpl>());
    menu->SetController(TestDevice::Instance());
}

}
