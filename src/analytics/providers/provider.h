#pragma once

#include "analytics/api/parameter.h"
#include "analytics/providers/analytics_config.h"
#include "app_core/modules/module_status.h"

namespace Tumbletile::AnalyticsSystem
{

/// One analytics service, as the manager sees it. Any operation may throw.
class IProvider : public IModuleStatus
{
public:
    virtual void Initialize(const std::string& userId, const AnalyticsConfig& config) = 0;
    virtual void SetUserProperty(const std::string& propertyId, const std::string& value) = 0;
    virtual void SendEvent(const std::string& group, const std::string& eventId, Parameters& parameters) = 0;
    virtual int EventsSentCount() const = 0;
};

}
