/*
 * Starts the local form of the online services, which amounts to one awaited backend call and a
 * log line.
 */
#include "device/backend/backend_call.h"
#include "device/billing/online_services.h"
#include "runtime/log.h"

namespace Tumbletile::Device
{

namespace
{

class LocalOnlineServices final : public OnlineServices
{
public:
    Task<> Initialize(std::string environment) override
    {
        // An exception from here skips the log line.
        co_await BackendCall("online_services_fail");
        Log::Info("The online services run in the environment " + environment + ".");
    }
};

}

std::unique_ptr<OnlineServices> OnlineServices::MakeLocal()
{
    return std::make_unique<LocalOnlineServices>();
}

}
