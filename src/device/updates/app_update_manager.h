#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"

#include <memory>
#include <optional>
#include <string>

namespace Tumbletile::Device
{

enum class UpdateAvailability
{
    Unknown,
    UpdateNotAvailable,
    UpdateAvailable,
    /// It has been downloaded, or is running.
    DeveloperTriggeredUpdateInProgress,
};
TUMBLETILE_ENUM_NAMES(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable,
                      DeveloperTriggeredUpdateInProgress);

enum class AppUpdateStatus
{
    Unknown,
    Pending,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Failed,
    Canceled,
};

enum class AppUpdateType
{
    /// Downloads while the player plays.
    Flexible,
    /// Covers the game until it is installed.
    Immediate,
};

struct AppUpdateInfo
{
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
    /// From 0 to 5, as the publisher set it.
    int updatePriority = 0;
};

/// Work of the store, which the caller looks at in each frame.
struct AppUpdateOperation
{
    bool isDone = false;
    std::optional<std::string> error;
    AppUpdateInfo info;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    float downloadProgress = 0;
};

/// The store's updates of the game. Main thread only.
class AppUpdateManager : public Service<AppUpdateManager>
{
public:
    using Operation = std::shared_ptr<const AppUpdateOperation>;

    static std::unique_ptr<AppUpdateManager> MakeLocal();

    virtual Operation GetAppUpdateInfo() = 0;
    virtual Operation StartUpdate(const AppUpdateInfo& info, AppUpdateType type) = 0;

    /// Ends only when it fails: a success replaces the running game.
    virtual Operation CompleteUpdate() = 0;
};

}
