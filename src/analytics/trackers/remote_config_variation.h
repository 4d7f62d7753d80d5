#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Tumbletile
{
class IRemoteConfig;
}

namespace Tumbletile::AnalyticsSystem
{

class Manager;

/// Tells the analytics services which variant of the remote configuration the player gets, once for each change.
class RemoteConfigVariation : public Component
{
public:
    static constexpr const char* RemoteConfigKey = "variation_id";
    static constexpr const char* DataKey = "remote_config_variant";

    RemoteConfigVariation(IRemoteConfig& remoteConfig, Ref<Manager> manager)
        : _remoteConfig(remoteConfig), _manager(manager)
    {
    }

    void OnCreate() override;

private:
    Task<> Update();
    void Announce(const std::string& eventName);

    IRemoteConfig& _remoteConfig;
    Ref<Manager> _manager;
};

}
