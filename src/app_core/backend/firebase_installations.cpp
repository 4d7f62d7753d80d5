#include "app_core/backend/firebase_installations.h"

#include "device/backend/installations.h"
#include "device/network.h"
#include "engine/scene/waits.h"

namespace Tumbletile
{

namespace
{

constexpr int FetchAttemptCount = 10;
constexpr double FetchAttemptDelay = 0.5;

Task<std::string> FetchWithRetries(Task<std::string> (*fetch)(), std::string_view fallback)
{
    for (int attempt = 0; attempt < FetchAttemptCount; ++attempt)
    {
        co_await WaitUntil([] { return Device::InternetReachability() != Device::NetworkReachability::NotReachable; });
        const Task<std::string> call = fetch();
        co_await WhenEnded(call);
        if (!call.Error() && call.IsSucceeded())
            co_return call.Result().empty() ? std::string(fallback) : call.Result();
        co_await DelayRealtime(FetchAttemptDelay);
    }
    co_return std::string(fallback);
}

Task<std::string> FetchTokenAsync()
{
    return Device::Installations::Get().GetTokenAsync(true);
}

Task<std::string> FetchIdAsync()
{
    return Device::Installations::Get().GetIdAsync();
}

}

Task<> FirebaseInstallations::InitializeAsync()
{
    _token = co_await FetchWithRetries(&FetchTokenAsync, EmptyToken);
    OnTokenReady.InvokeGuarded(_token);
    _id = co_await FetchWithRetries(&FetchIdAsync, EmptyId);
    OnIdReady.InvokeGuarded(_id);
}

}
