/*
 * Declares the backend's entry point, which sets the log level and checks the dependencies.
 */
#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"
#include "runtime/task.h"

namespace Tumbletile::Device
{

// Ordered from the most detailed to the most severe. The local backend compares levels with `<=`,
// so a new one must go in at its rank.
enum class BackendLogLevel
{
    Verbose,
    Debug,
    Info,
    Warning,
    Error,
    Assert,
};

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableUpdating,
    UnavailableOther,
};
TUMBLETILE_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther);

/// The core of the backend's SDK, which its other services stand on.
class BackendApp : public Service<BackendApp>
{
public:
    static std::unique_ptr<BackendApp> MakeLocal();

    virtual void SetLogLevel(BackendLogLevel level) = 0;
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}
