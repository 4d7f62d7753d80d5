#pragma once

#include "runtime/ref.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{
class IRemoteConfig;
}

namespace Tumbletile::AnalyticsSystem
{

/// The groups of events that remote configuration switches off, read anew at every activation.
class Configuration : public Object
{
public:
    static constexpr const char* ConfigKey = "analytics_config";

    static std::shared_ptr<Configuration> Follow(IRemoteConfig& remoteConfig);

    bool IsGroupIgnored(const std::string& groupName) const;

private:
    Task<> Update(IRemoteConfig* remoteConfig);

    std::vector<std::string> _ignoreGroups;
};

}
