/*
 * Starts a set of analytics providers together, then fans events and user properties out to them.
 * The constructor registers them and launches one task that initialises them and polls until none
 * is still starting; Status() combines that task's outcome with what the providers report.
 * Initialize, SendEvent and SetUserProperty go through Try, which turns a standard exception into
 * a log entry and a false result.
 */
#include "analytics/providers/manager.h"

#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

std::string NameOf(const IProvider& provider)
{
    return FullTypeName(typeid(provider));
}

/// False, after logging `failure` with the provider's name, when the call throws.
bool Try(const IProvider& provider, const std::string& failure, const std::function<void()>& call)
{
    try
    {
        call();
        return true;
    }
    catch (const std::exception& error)
    {
        Debug::Log(failure + NameOf(provider));
        Debug::LogException(error);
        return false;
    }
}

// Takes the pointer by value, so the coroutine keeps the provider alive across its waits. Only
// Initializing is waited out: any other status, WaitingInitialization included, ends the loop.
Task<> WaitFor(std::shared_ptr<IProvider> provider)
{
    Debug::Log("Wait for " + NameOf(*provider));
    while (provider->Status() == ModuleStatus::Initializing)
        co_await DelayRealtime(0.1);
    Debug::LogFormat("Finish waiting for {0} Result {1}", NameOf(*provider), provider->Status());
}

}

Manager::Manager(std::string userId, const AnalyticsConfig& config, std::shared_ptr<Configuration> configuration,
                 const Providers& providers)
    : _userId(std::move(userId)), _config(config), _configuration(std::move(configuration))
{
    Debug::Log("Start. UserId " + _userId);
    for (const auto& provider : providers)
        RegisterProvider(provider);
    _start = InitializeProviders();
}

Manager::~Manager()
{
    // The task works on this object's members, so it must not run on after them.
    _start.Stop();
}

void Manager::RegisterProvider(const std::shared_ptr<IProvider>& provider)
{
    // Compares pointers, so two objects of one provider type both stay.
    if (std::ranges::count(_providers, provider) == 0)
        _providers.push_back(provider);
}

void Manager::SendEvent(const std::string& group, const std::string& eventId, Parameters parameters)
{
    if (_configuration->IsGroupIgnored(group))
        return;
    const std::string id = Strings::ToLower(eventId);
    Debug::Log("Send Event " + id);
    for (const auto& provider : _providers)
        Try(*provider, "Failed to send event to provider: ", [&] { provider->SendEvent(group, id, parameters); });
}

void Manager::SetUserProperty(const std::string& propertyId, const std::string& value)
{
    Debug::Log("Set Property " + propertyId + ": " + value);
    const std::string id = Strings::ToLower(propertyId);
    for (const auto& provider : _providers)
        Try(*provider, "Failed to set user property to provider: ", [&] { provider->SetUserProperty(id, value); });
}

ModuleStatus Manager::Status() const
{
    // A recorded failure outranks a provider that is still starting.
    if (!_notInitializedProviders.empty())
        return ModuleStatus::Error;
    for (const auto& provider : _providers)
    {
        const ModuleStatus status = provider->Status();
        if (status == ModuleStatus::Initializing || status == ModuleStatus::WaitingInitialization)
            return status;
    }
    return _isInited ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

Task<> Manager::InitializeProviders()
{
    std::vector<Task<>> waits;
    // A provider whose Initialize threw is not waited for; it is listed below only if its own
    // status says Error.
    for (const auto& provider : _providers)
        if (Try(*provider, "Failed to initialize provider: ", [&] { provider->Initialize(_userId, _config); }))
            waits.push_back(WaitFor(provider));
    co_await WhenAll(waits);

    Debug::Log("Initialization is done");
    // The raw pointers stay valid because _providers shares ownership and drops nothing.
    for (const auto& provider : _providers)
        if (provider->Status() == ModuleStatus::Error)
            _notInitializedProviders.push_back(provider.get());
    _isInited = true;
}

}
