/*
 * Imitates the store with timed delays: a check answers after half a second, and a download takes
 * about six seconds before it reports itself finished. Completing the update only changes the
 * state and raises the event.
 */
#include "platform/updates/mock_platform.h"

#include "engine/scene/waits.h"
#include "runtime/format.h"

namespace Tumbletile::InAppUpdates
{

void MockPlatform::GenerateFakeUpdate(std::string availability, int version)
{
    // The result is replaced even while an update is in progress. A check still in its delay then
    // reports the new one, since it reads the result afterwards.
    _fakeResult = {std::move(availability), version};
    CheckForUpdate();
}

std::string MockPlatform::GetAppUpdateInfo() const
{
    return Format("Availability: {0}\nVersion to download: {1}", _fakeResult.updateAvailability, _fakeResult.version);
}

void MockPlatform::CheckForUpdate()
{
    if (!_isUpdateInProgress)
        Check().Forget();
}

bool MockPlatform::TryCompletePendingUpdate()
{
    if (!_isUpdateInProgress)
        return false;
    CompleteFlexibleUpdate();
    return true;
}

void MockPlatform::CompleteFlexibleUpdate()
{
    _isUpdateInProgress = false;
    _state = UpdateState::Installed;
    OnUpdateApplied.Invoke();
}

Task<> MockPlatform::Check()
{
    _isUpdateInProgress = true;
    co_await DelayRealtime(0.5);
    if (_fakeResult.updateAvailability == "available")
        ReportAvailable(_fakeResult.version);
    else if (_fakeResult.updateAvailability == "downloaded")
        ReportDownloaded();
    else
        ReportNotAvailable();
}

Task<> MockPlatform::Download()
{
    constexpr int Steps = 10;
    _downloadProgress = 0;
    _state = UpdateState::Downloading;
    co_await DelayRealtime(1);
    for (int step = 1; step <= Steps; ++step)
    {
        co_await DelayRealtime(0.5);
        // The cast keeps this from being an integer division, which would give 0 until the last
        // step.
        _downloadProgress = static_cast<float>(step) / Steps;
    }
    ReportDownloaded();
}

}
