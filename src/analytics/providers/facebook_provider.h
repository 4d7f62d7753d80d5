/*
 * Declares an analytics provider that forwards events to a Facebook manager it refers to but does
 * not own.
 */
#pragma once

#include "analytics/providers/provider.h"

namespace Tumbletile
{
class IFacebookManager;
}

namespace Tumbletile::AnalyticsSystem
{

/// Turns events into the social network's app events. It takes no user properties.
class FacebookProvider : public IProvider
{
public:
    // The manager must outlive the provider, which keeps a bare reference.
    explicit FacebookProvider(IFacebookManager& facebook) : _facebook(facebook) {}

    // Keeps the configuration and ignores the user id. It does not start the SDK: that is the
    // manager's `Initialize`.
    void Initialize(const std::string&, const AnalyticsConfig& config) override { _config = config; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& group, const std::string& eventName, Parameters& parameters) override;
    int EventsSentCount() const override { return _eventsSentCount; }
    ModuleStatus Status() const override;

private:
    AnalyticsConfig _config;
    IFacebookManager& _facebook;
    int _eventsSentCount = 0;
};

}
