/*
 * Keeps the log level and answers the dependency check with the status named in the settings,
 * after a simulated call that can throw instead.
 */
#include "device/backend/backend_app.h"
#include "device/backend/backend_call.h"
#include "device/settings.h"
#include "runtime/log.h"

namespace Tumbletile::Device
{

namespace
{

class LocalBackendApp : public BackendApp
{
public:
    void SetLogLevel(BackendLogLevel level) override { _logLevel = level; }

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override
    {
        co_await BackendCall("dependency_check_fails");
        const auto status = Settings::Get("backend_dependencies", DependencyStatus::Available);
        // Lower levels are more detailed, so only Verbose and Debug log the status; the initial
        // Info does not.
        if (_logLevel <= BackendLogLevel::Debug)
            Log::Info("Backend dependencies: " + EnumName(status));
        co_return status;
    }

private:
    BackendLogLevel _logLevel = BackendLogLevel::Info;
};

}

std::unique_ptr<BackendApp> BackendApp::MakeLocal()
{
    return std::make_unique<LocalBackendApp>();
}

}
