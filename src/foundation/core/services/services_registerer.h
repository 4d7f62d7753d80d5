/*
 * Lets a list of services kept in an asset or on a component be installed with one call, each
 * entry through its own SetSelfAsImplementation.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "foundation/core/services/service_provider.h"

namespace Tumbletile::Tarvella::Core
{

/// A list of implementations that install themselves in order. Entries that are none are skipped.
struct ServiceImplementationsContainer
{
    std::vector<Ref<Object>> services;

    void RegisterServices() const
    {
        // Where two entries install themselves into the same slot, the later one stays.
        for (const auto& entry : services)
            if (const auto service = entry.As<IServiceImplementation>())
                service->SetSelfAsImplementation();
    }
};

class ServicesRegistererDataAsset : public DataAsset, public ServiceImplementationsContainer
{
};

class ServicesRegistererBehaviour : public Component, public ServiceImplementationsContainer
{
public:
    // While this is off, the list waits for someone to call RegisterServices.
    bool registerOnStart = false;

    void OnStart() override
    {
        if (registerOnStart)
            RegisterServices();
    }
};

}
