/*
 * Plays the store's update service on the device, steered by settings. Callers get a shared
 * operation and watch it while delayed callbacks fill it in. An accepted offer goes through
 * `Begin` and repeated calls of `Advance` to `End`; an immediate update is installed on the way,
 * while a flexible one waits for `CompleteUpdate`. The downloaded and installed versions are kept
 * in a stored record, from which the next check works out what is available.
 */
#include "device/dialogs/system_dialog.h"
#include "device/journal.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "device/updates/app_update_manager.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "kit/kit.h"

#include <algorithm>

namespace Tumbletile::Device
{

namespace
{

constexpr int DownloadSteps = 20;

struct State
{
    // 0 means that no download is waiting to be installed.
    int downloadedVersion = 0;
    int installedVersion = 0;

    void Fields(JsonFields& field)
    {
        field("downloadedVersion", downloadedVersion);
        field("installedVersion", installedVersion);
    }
};

// Passed by value from step to step, so each callback has its own `step`, while the shared
// `operation` is the one the caller watches.
struct Download
{
    std::shared_ptr<AppUpdateOperation> operation;
    int version = 0;
    AppUpdateType type = AppUpdateType::Flexible;
    int step = 0;
    /// Only an immediate update has these.
    std::optional<SystemDialog> screen = {};
    Ref<Ui::Slider> bar = {};
};

void Record(const char* what, int version)
{
    Journal::Write("updates", Json::Object({{what, version}}));
}

class LocalAppUpdateManager final : public AppUpdateManager
{
public:
    Operation GetAppUpdateInfo() override
    {
        const auto operation = std::make_shared<AppUpdateOperation>();
        Later([this, operation] {
            if (!Settings::Online() || Settings::IsOn("update_check_fails"))
                operation->error = "ErrorApiNotAvailable";
            else
                operation->info = PublishedUpdate();
            // Set last, so that whoever sees it finds the error or the info already in place.
            operation->isDone = true;
        });
        return operation;
    }

    Operation StartUpdate(const AppUpdateInfo& info, AppUpdateType type) override
    {
        // The caller gets the operation as soon as the offer is up. It stays pending until the
        // player chooses, and declining ends it as cancelled.
        const Download download = {std::make_shared<AppUpdateOperation>(), info.availableVersionCode, type};
        download.operation->status = AppUpdateStatus::Pending;
        Record(type == AppUpdateType::Immediate ? "immediate" : "flexible", download.version);

        const SystemDialog offer(
            "UpdateOffer", Localized("update_title", "Update available"),
            Localized("update_text", "A new version of {0} is ready to download.").With(Application::ProductName()));
        offer.AddButton("AcceptUpdate", Tone::Go, Localized("update_accept", "Update"),
                        [this, download] { Begin(download); });
        offer.AddButton("DeclineUpdate", Tone::Calm, Localized("update_decline", "No, thanks"),
                        [download] { End(download, AppUpdateStatus::Canceled); });
        return download.operation;
    }

    Operation CompleteUpdate() override
    {
        const auto operation = std::make_shared<AppUpdateOperation>();
        // Without a downloaded version there is nothing to install. Since `Install` clears that
        // version, a second call fails here too.
        if (_state.Get().downloadedVersion == 0 || Settings::IsOn("update_install_fails"))
            *operation = {.isDone = true, .error = "ErrorInstallUnavailable", .info = {}};
        else
            Install();
        // After a success `isDone` stays false, as the interface promises, so a caller must not
        // wait for it.
        return operation;
    }

private:
    AppUpdateInfo PublishedUpdate() const
    {
        const State state = _state.Get();
        const int version = Settings::Get("update_version", 0);
        // With game version 10 and 12 installed here, a published 12 is no update but 13 is. The
        // default of 0 never exceeds the larger of the two, so without the setting there is no
        // update.
        if (version <= std::max(Application::VersionCode(), state.installedVersion))
            return {UpdateAvailability::UpdateNotAvailable};
        // If 13 has already been downloaded but not installed, it is reported as in progress,
        // which tells the caller that it can go straight to installing.
        const auto availability = version == state.downloadedVersion
                                      ? UpdateAvailability::DeveloperTriggeredUpdateInProgress
                                      : UpdateAvailability::UpdateAvailable;
        return {availability, version, Settings::Get("update_priority", 0)};
    }

    void Begin(Download download)
    {
        if (download.type == AppUpdateType::Immediate)
        {
            download.screen.emplace("UpdateProgress", Application::ProductName(),
                                    Localized("update_downloading", "Downloading the update…"));
            download.bar = Instantiate([&] { return Kit::ProgressBar(download.screen->Body()); });
        }
        download.operation->status = AppUpdateStatus::Downloading;
        Advance(download);
    }

    void Advance(Download download)
    {
        // Looked at before each step, so going offline midway ends the download. `End` sets only
        // the status; `error` stays empty after a failed download.
        if (!Settings::Online() || Settings::IsOn("update_download_fails"))
            return End(download, AppUpdateStatus::Failed);

        download.operation->downloadProgress = static_cast<float>(download.step) / DownloadSteps;
        if (download.bar)
            download.bar->SetValue(download.operation->downloadProgress);
        // Steps 0 to 19 each plan another call, and the callback copies `download` after the step
        // has been raised. Step 20 shows 20 / 20 = 1 and goes on below. By default the 20 waits
        // last 4 / 20 = 0.2 seconds each.
        if (download.step++ < DownloadSteps)
            return Later([this, download] { Advance(download); },
                         Settings::Get("update_seconds", 4.0f) / DownloadSteps);

        // Stored before the operation ends, so a caller that reacts to `Downloaded` with
        // `CompleteUpdate` finds the version there.
        _state.Update([&](State& state) { state.downloadedVersion = download.version; });
        Record("downloaded", download.version);
        if (download.type == AppUpdateType::Flexible)
            return End(download, AppUpdateStatus::Downloaded);
        // An immediate update needs no `CompleteUpdate`: it is installed before its operation
        // reports that it is done.
        Install();
        End(download, AppUpdateStatus::Installed);
    }

    static void End(const Download& download, AppUpdateStatus status)
    {
        download.operation->status = status;
        download.operation->isDone = true;
        // A flexible update has no screen, nor has an offer that was declined before `Begin`.
        if (download.screen)
            download.screen->Close();
    }

    /// There is no other program to start, so the game goes on as if it were the new one.
    void Install()
    {
        // Moves the version in one update: a downloaded 13 becomes the installed 13, and the
        // downloaded one goes back to 0. The journal line below therefore reads the installed
        // version.
        _state.Update([](State& state) { state.installedVersion = std::exchange(state.downloadedVersion, 0); });
        Record("installed", _state.Get().installedVersion);
    }

    StoredRecord<State> _state{"app_updates"};
};

}

std::unique_ptr<AppUpdateManager> AppUpdateManager::MakeLocal()
{
    return std::make_unique<LocalAppUpdateManager>();
}

}
