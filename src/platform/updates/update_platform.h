#pragma once

#include "runtime/enum_names.h"
#include "runtime/event.h"

#include <string>

namespace Tumbletile::InAppUpdates
{

enum class UpdateState
{
    NotAvailable,
    Available,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Pending,
    Cancelled,
    Failed,
};
TUMBLETILE_ENUM_NAMES(UpdateState, NotAvailable, Available, Downloading, Downloaded, Installing, Installed, Pending,
                      Cancelled, Failed);

/// A store's way of updating the game.
class IPlatform
{
public:
    virtual ~IPlatform() = default;

    /// Whether there is one, and its version code or -1.
    Event<bool, int> OnCheckIfUpdateAvailable;
    /// Also raised for a download that was canceled or failed.
    Event<UpdateState> OnUpdateDownloaded;
    Event<> OnUpdateApplied;

    /// From 0 to 1.
    float DownloadProgress() const { return _downloadProgress; }
    UpdateState State() const { return _state; }

    /// For testers.
    virtual std::string GetAppUpdateInfo() const = 0;

    /// Answers with one of the first two events, or with none when the store could not be asked: a failed check
    /// tells nothing about the update, so what was stored about it stays. It does nothing while an update is in
    /// progress.
    virtual void CheckForUpdate() = 0;
    virtual void HandleAvailableUpdate() = 0;

    /// False when no update is in progress.
    virtual bool TryCompletePendingUpdate() = 0;

protected:
    void ReportAvailable(int version)
    {
        _state = UpdateState::Available;
        OnCheckIfUpdateAvailable.Invoke(true, version);
    }

    void ReportDownloaded()
    {
        _state = UpdateState::Downloaded;
        OnUpdateDownloaded.Invoke(UpdateState::Downloaded);
    }

    void EndFailedCheck() { _isUpdateInProgress = false; }

    void ReportNotAvailable()
    {
        _isUpdateInProgress = false;
        OnCheckIfUpdateAvailable.Invoke(false, -1);
    }

    float _downloadProgress = 0;
    UpdateState _state = UpdateState::NotAvailable;
    bool _isUpdateInProgress = false;
};

/// For a store that cannot update the game.
class UnsupportedPlatform final : public IPlatform
{
public:
    std::string GetAppUpdateInfo() const override { return "Platform not supported."; }
    void CheckForUpdate() override {}
    void HandleAvailableUpdate() override {}
    bool TryCompletePendingUpdate() override { return false; }
};

}
