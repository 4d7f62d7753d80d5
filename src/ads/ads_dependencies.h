#pragma once

#include "runtime/ref.h"
#include "runtime/task.h"

namespace Tumbletile
{
class AttManager;
class IRemoteConfig;
class IVip;
}

/// What the ads wait for before they start. None of the waits has a time limit.

namespace Tumbletile::AdsDependencies
{

/// The player has answered the question about tracking, where there is one.
Task<> AttDependency(AttManager& attManager);
/// The first fetch has ended, well or not.
Task<> RemoteConfigDependency(IRemoteConfig& remoteConfig);
/// The VIP status is known, or is known to be unavailable.
Task<> VipDependency(Ref<IVip> vip);
/// The backend is ready and the ads consent has been answered.
Task<> GameplayDependency();

}
