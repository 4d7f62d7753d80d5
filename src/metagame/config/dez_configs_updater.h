#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "runtime/event.h"

namespace Tumbletile
{

/// Writes the remote values of the meta-game into its configuration: as soon as the defaults are set, and after every
/// fetch. It is made in the first scene and survives scene loads.
class DEZConfigsUpdater : public SingletonBehaviour<DEZConfigsUpdater>
{
public:
    /// Raised at the end of every pass.
    Event<> OnRemoteConfigUpdated;

    /// One pass.
    void OnConfigFetched();

protected:
    void OnAwake() override;

private:
    Task<> FollowRemoteConfig();
};

}
