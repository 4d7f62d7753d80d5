#pragma once

#include "analytics/providers/provider.h"

namespace Tumbletile::AnalyticsSystem
{

/// Passes events and user properties to the backend, after making them fit its name rules.
class FirebaseProvider : public IProvider
{
public:
    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SendEvent(const std::string& group, const std::string& eventName, Parameters& parameters) override;
    int EventsSentCount() const override { return _eventsSentCount; }
    ModuleStatus Status() const override { return _status; }

private:
    AnalyticsConfig _config;
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    int _eventsSentCount = 0;
};

}
