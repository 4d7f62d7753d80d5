#pragma once

#include "debug/menu/debug_menu_page.h"
#include "runtime/date_time.h"

#include <optional>

namespace Tumbletile
{

namespace InAppUpdates
{
enum class UpdateState;
}

/// The permission, the schedule and test notifications of the local notifications. Built again at each showing.
class LocalNotificationsDebugMenu final : public DebugMenuPage
{
public:
    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }

    std::string PageTitle() const override { return "Local Notifications"; }
    void OnEnable() override;

private:
    void Rebuild();
    void UpdateBothTexts();
    void RefreshNext();
    void RefreshUpcoming();

    Ref<TextControl> _nextNotification;
    Ref<TextControl> _upcomingNotifications;
    Ref<Ui::Button> _getNextNotificationBtn;
    Ref<Ui::Button> _getUpcomingNotificationBtn;
};

/// What the update module has stored and seen, and its check, download and install.
class InAppUpdateDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "InAppUpdate"; }
    void OnStart() override;

    /// Whole days from a detection to now, or "Never".
    static std::string DaysSinceDetected(const std::optional<DateTime>& detected, DateTime now);

private:
    void AddDownloadButton();
    void AddCompleteButton();
    void OnCheckIfUpdateAvailable(bool isAvailable, int version);
    void OnUpdateDownloaded(InAppUpdates::UpdateState state);

    std::optional<DateTime> _lastCheckedDate;
    Ref<ButtonControl> _downloadButton;
    Ref<TextControl> _downloadProgress;
};

}
