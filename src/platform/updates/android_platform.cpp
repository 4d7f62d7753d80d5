/*
 * Asks the store for an update in a routine, keeps the answer, and starts the update when told to.
 * An urgent update is handed to the store at once; another is polled each frame until its request
 * is done, then reported so that it can be installed later. The flag for an update in progress
 * ties the steps together: it blocks a second check and permits the install.
 */
#include "platform/updates/android_platform.h"

#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"

#include <map>

namespace Tumbletile::InAppUpdates
{

using Device::AppUpdateManager;
using Device::AppUpdateStatus;
using Device::UpdateAvailability;

std::string AndroidPlatform::GetAppUpdateInfo() const
{
    if (!_updateCheckResult)
        return "Availability: N/A \nLatest version: N/A";
    return Format("Availability: {0} \nLatest version: {1}", _updateCheckResult->availability,
                  _updateCheckResult->availableVersionCode);
}

void AndroidPlatform::CheckForUpdate()
{
    if (!_isUpdateInProgress)
        _runner->StartRoutine(Check());
}

void AndroidPlatform::HandleAvailableUpdate()
{
    if (!_updateCheckResult)
        return;
    // With the threshold at 4, priority 3 downloads in the background and priority 4 takes the
    // immediate way.
    if (_updateCheckResult->updatePriority < ForceUpdateThreshold)
    {
        _runner->StartRoutine(UpdateFlexibly());
        return;
    }
    AppUpdateManager::Get().StartUpdate(*_updateCheckResult, Device::AppUpdateType::Immediate);
    OnUpdateApplied.Invoke();
}

bool AndroidPlatform::TryCompletePendingUpdate()
{
    if (!_isUpdateInProgress)
        return false;
    _runner->StartRoutine(CompleteUpdate());
    return true;
}

Task<> AndroidPlatform::Check()
{
    Debug::Log("[IAU] Checking for update");
    // Set before the first wait, so a second call meanwhile starts nothing. It stays set after an
    // available or downloaded answer, because TryCompletePendingUpdate needs it; the other
    // outcomes clear it.
    _isUpdateInProgress = true;
    const auto check = AppUpdateManager::Get().GetAppUpdateInfo();
    co_await WaitUntil([check] { return check->isDone; });
    if (check->error)
    {
        Debug::LogError(*check->error);
        co_return EndFailedCheck();
    }

    try
    {
        _updateCheckResult = check->info;
        Debug::Log(Format("[IAU] Update availability: {0}", check->info.availability));
        if (check->info.availability == UpdateAvailability::DeveloperTriggeredUpdateInProgress)
            co_return ReportDownloaded();
        if (check->info.availability == UpdateAvailability::UpdateAvailable)
            co_return ReportAvailable(check->info.availableVersionCode);
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error));
        co_return EndFailedCheck();
    }
    ReportNotAvailable();
}

Task<> AndroidPlatform::UpdateFlexibly()
{
    const auto request = AppUpdateManager::Get().StartUpdate(*_updateCheckResult, Device::AppUpdateType::Flexible);
    while (true)
    {
        _downloadProgress = request->downloadProgress;
        // Status is read before the test for isDone, so the last pass still records the final
        // state, which the event then carries.
        AdjustState(request->status);
        if (request->isDone)
            break;
        co_await NextFrame();
    }
    OnUpdateDownloaded.Invoke(_state);
}

Task<> AndroidPlatform::CompleteUpdate()
{
    const auto completion = AppUpdateManager::Get().CompleteUpdate();
    // The flag and the event come before the wait, since what follows it runs only if the game is
    // still alive by then. A second attempt during the wait returns false.
    _isUpdateInProgress = false;
    OnUpdateApplied.Invoke();
    co_await WaitUntil([completion] { return completion->isDone; });
    Debug::LogError(Format("Update failed with error: {0}", completion->error.value_or("NoError")));
}

void AndroidPlatform::AdjustState(AppUpdateStatus status)
{
    static const std::map<AppUpdateStatus, UpdateState> states = {
        {AppUpdateStatus::Pending, UpdateState::Pending},
        {AppUpdateStatus::Downloading, UpdateState::Downloading},
        {AppUpdateStatus::Downloaded, UpdateState::Downloaded},
        {AppUpdateStatus::Installing, UpdateState::Installing},
        {AppUpdateStatus::Installed, UpdateState::Installed},
        {AppUpdateStatus::Failed, UpdateState::Failed},
        {AppUpdateStatus::Canceled, UpdateState::Cancelled},
    };
    const auto found = states.find(status);
    // This runs each frame of a download, so an unchanged state is not logged again. A status
    // without an entry leaves the last state standing.
    if (found == states.end() || found->second == _state)
        return;
    _state = found->second;
    Debug::Log(Format("[IAU] Update state changed to: {0}", _state));
}

}
