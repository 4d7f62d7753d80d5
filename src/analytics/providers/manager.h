#pragma once

#include "analytics/providers/configuration.h"
#include "analytics/providers/provider.h"

namespace Tumbletile::AnalyticsSystem
{

/// Hands every event and user property to each provider in turn, so that one failing provider never stops the
/// others. `Analytics` owns the one instance.
class Manager : public Tracked, public IModuleStatus
{
public:
    using Providers = std::vector<std::shared_ptr<IProvider>>;

    /// Starts the providers.
    Manager(std::string userId, const AnalyticsConfig& config, std::shared_ptr<Configuration> configuration,
            const Providers& providers);
    ~Manager() override;

    void RegisterProvider(const std::shared_ptr<IProvider>& provider);
    const Providers& GetProviders() const { return _providers; }

    void SendEvent(const std::string& group, const std::string& eventId, Parameters parameters = {});
    void SetUserProperty(const std::string& propertyId, const std::string& value);

    ModuleStatus Status() const override;

    /// True once no provider is still starting.
    bool Inited() const { return _isInited; }
    const std::vector<IProvider*>& NotInitializedProviders() const { return _notInitializedProviders; }

    const std::string& UserId() const { return _userId; }

    /// The providers are not told.
    void ChangeUserId(std::string userId) { _userId = std::move(userId); }

private:
    Task<> InitializeProviders();

    std::string _userId;
    AnalyticsConfig _config;
    std::shared_ptr<Configuration> _configuration;
    Providers _providers;
    std::vector<IProvider*> _notInitializedProviders;
    Task<> _start;
    bool _isInited = false;
};

}
