#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "runtime/event.h"

namespace Tumbletile
{

/// The properties of an event whose editions can be listed remotely.
class IRemoteEventList
{
public:
    virtual ~IRemoteEventList() = default;

    virtual void UpdateNormalEventsFromRemoteConfig(const std::vector<std::string>& events) = 0;
};

/// Writes the remote values of the meta-game into its configuration: as soon as the defaults are set, and after every
/// fetch. It is made in the first scene and survives scene loads.
class DEZConfigsUpdater : public Singletons::SingletonBehaviour<DEZConfigsUpdater>
{
public:
    /// Raised at the end of every pass.
    Event<> OnRemoteConfigUpdated;

    /// One pass.
    void OnConfigFetched();

    /// The remote values have been written at least once in this launch. Until then the configuration holds what the
    /// game ships with.
    bool HasWritten() const { return _passes > 0; }

protected:
    void OnAwake() override;

private:
    Task<> FollowRemoteConfig();

    int _passes = 0;
};

}
