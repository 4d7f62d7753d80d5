/*
 * Builds two debug pages, one for local notifications and one for in-app updates. The notification
 * page is rebuilt at each showing; its buttons act on the shared notification service and then
 * refresh the rows for the next and the upcoming notifications. The update page is built once from
 * the platform's state at that time: it adds the buttons that fit, and subscribes to events that
 * add the missing ones later. Both rely on rows and buttons kept in fields, which have to be
 * assigned before a handler uses them.
 */
#include "debug/pages/notifications_debug_pages.h"

#include "debug/controls/button_controls.h"
#include "debug/controls/display_controls.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/color_utilities.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/notifications_record.h"
#include "platform/notifications/zq_local_notifications_helper.h"
#include "platform/updates/in_app_update_controller.h"
#include "platform/updates/update_platform.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;
using InAppUpdates::InAppUpdateController;
using InAppUpdates::UpdateState;

constexpr const char* NothingScheduled = "No notifications scheduled";

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

// Dereferences the instance without a check, so the service has to exist before the page is shown.
LocalNotifications& Notifications()
{
    return *LocalNotifications::Instance();
}

std::string PermissionText()
{
    const ILocalNotificationsPlatform* platform = Notifications().Platform();
    if (!platform)
        return "";
    const PermissionStatus status = platform->GetPermissionStatus();
    // There is no default case: a value outside the three known ones falls through to the error
    // log and gives an empty text.
    switch (status)
    {
    case PermissionStatus::NotRequested:
        return ToYellow(ToText(status));
    case PermissionStatus::Allowed:
        return ToGreen(ToText(status));
    case PermissionStatus::Denied:
        return ToRed(ToText(status));
    }
    Debug::LogErrorFormat("Unknown permission status: {0}", static_cast<int>(status));
    return "";
}

std::string OpenedFromNotification()
{
    // A missing platform and a platform without a received notification both lead to "None".
    const ILocalNotificationsPlatform* platform = Notifications().Platform();
    const auto last = platform ? platform->GetLastReceivedNotification() : std::nullopt;
    if (!last)
        return "None";
    // Title and id come from the last notification, but the count comes from the saved data of the
    // service.
    return Format("{0}\nRequestId: {1}\nCount: {2}", last->title, last->id,
                  Notifications().SavedData().countOfOpenAppByNotification);
}

}

void LocalNotificationsDebugMenu::OnEnable()
{
    // Nothing of it lasts: every showing starts again.
    Rebuild();
}

void LocalNotificationsDebugMenu::Rebuild()
{
    // The old controls must go first, or each showing would add a second set below them.
    ClearPage();
    AddButton("Clear Data", [] { Notifications().ClearData(); }, "ClearData");
    AddText("Permission status:", PermissionText);
    AddText("Handled Manually", [] {
        return Notifications().Platform() ? TrueOrFalse(Notifications().IsHandledManually()) : std::string();
    });
    AddButton("Force Trigger Event", [] { Notifications().TriggerEvent(); }, "TriggerEvent");
    AddText("Permission declined once: ",
            [] { return TrueOrFalse(ZqLocalNotificationsHelper::ShouldShowRequestPermissionRationale()); });
    AddText("Open from notification:", OpenedFromNotification);
    // The delays are in seconds, so the two-minute button passes 120 and the five-minute one below
    // passes 300.
    AddDualButtons(
        "Test in 1s", [] { Notifications().SendTestNotification(1); }, "Test in 5s",
        [] { Notifications().SendTestNotification(5); });
    AddDualButtons(
        "Test in 10s", [] { Notifications().SendTestNotification(10); }, "Test in 2m",
        [] { Notifications().SendTestNotification(120); });
    AddButton("Test in 5m", [] { Notifications().SendTestNotification(300); }, "SendTestNotification");
    AddDualButtons(
        "Remove Pending",
        [this] {
            Notifications().ClearScheduledNotifications();
            UpdateBothTexts();
        },
        "Dismiss Delivered",
        [this] {
            Notifications().RemoveDeliveredNotifications();
            UpdateBothTexts();
        });
    AddButton(
        "Schedule notifications",
        [this] {
            Notifications().ScheduleNotifications();
            // The rows are refreshed after the scheduling, so they show its outcome. The two
            // refresh buttons may have been disabled by an empty schedule and are enabled again
            // here.
            RefreshNext();
            RefreshUpcoming();
            _getNextNotificationBtn->SetInteractable(true);
            _getUpcomingNotificationBtn->SetInteractable(true);
        },
        "ScheduleNotifications");
    const Ref<DualButtonControl> refresh =
        AddDualButtons("Refresh Next", [this] { RefreshNext(); }, "Refresh Upcoming", [this] { RefreshUpcoming(); });
    // The handlers above reach these buttons and the two text rows through the fields. They run on
    // a press, by which time Rebuild has set all four.
    _getNextNotificationBtn = refresh->LeftButton();
    _getUpcomingNotificationBtn = refresh->RightButton();
    _upcomingNotifications = AddLongText("Upcoming:", NothingScheduled);
    _nextNotification = AddLongText("Next:", NothingScheduled);
    // Has to come last, as it uses the buttons and rows made just above. With an empty schedule it
    // disables the buttons and the rows keep their initial text.
    UpdateBothTexts();
}

void LocalNotificationsDebugMenu::UpdateBothTexts()
{
    const bool any = !Notifications().GetScheduledNotifications().empty();
    _getNextNotificationBtn->SetInteractable(any);
    _getUpcomingNotificationBtn->SetInteractable(any);
    if (!any)
        return;
    RefreshNext();
    RefreshUpcoming();
}

void LocalNotificationsDebugMenu::RefreshNext()
{
    _nextNotification->SetValue(Notifications().GetNextNotification());
}

void LocalNotificationsDebugMenu::RefreshUpcoming()
{
    _upcomingNotifications->SetValue(Notifications().GetScheduledString());
    // The list can grow or shrink by many lines, so the layout is rebuilt at once to fit its new
    // height.
    Ui::Layout::RebuildNow(Ui::RectTransform::Of(*_upcomingNotifications->Owner()));
}

void InAppUpdateDebugPage::OnStart()
{
    const Ref<InAppUpdateController> controller = InAppUpdateController::Instance();
    // Not retried: the page shows this until the next launch.
    if (!controller || controller->Status() != ModuleStatus::Ready || !controller->Platform())
    {
        AddText("InAppUpdates is not initialized.", "");
        return;
    }
    // The callbacks below copy this shared pointer, which keeps the platform alive for as long as
    // they exist.
    const std::shared_ptr<InAppUpdates::IPlatform> platform = controller->Platform();

    // Shows 0 as long as no version has been stored.
    AddText("Last Checked Version", [] { return ToText(InAppUpdateController::LastCheckedVersion().value_or(0)); });
    AddText("Days Since New Ver. Detected", [this, controller] {
        // Read until a date is stored, and then kept: a later change of it is not seen here.
        if (!_lastCheckedDate)
            _lastCheckedDate = InAppUpdateController::StoredUpdateDetectedDate();
        return controller ? DaysSinceDetected(_lastCheckedDate, controller->Now()) : std::string();
    });
    // An update already found gets its download button right away. Otherwise the page offers the
    // check and waits for its result to add the button.
    if (platform->State() == UpdateState::Available)
        AddDownloadButton();
    else
    {
        AddButton("Check for update", [platform] { platform->CheckForUpdate(); }, "CheckForUpdate");
        platform->OnCheckIfUpdateAvailable.Add(this, &InAppUpdateDebugPage::OnCheckIfUpdateAvailable);
    }
    // The same choice for the install: a finished download gets the button now, a later one
    // through the event.
    if (platform->State() == UpdateState::Downloaded)
        AddCompleteButton();
    else
        platform->OnUpdateDownloaded.Add(this, &InAppUpdateDebugPage::OnUpdateDownloaded);
    AddText("Current update state", [platform] { return ToText(platform->State()); });
    AddLongText("Info about update", [platform] { return platform->GetAppUpdateInfo(); });
}

std::string InAppUpdateDebugPage::DaysSinceDetected(const std::optional<DateTime>& detected, DateTime now)
{
    // The cast drops the fraction: a detection 2.75 days ago gives 2, and one from this morning
    // gives 0.
    if (!detected)
        return "Never";
    return ToText(static_cast<std::int64_t>((now - *detected).TotalDays()));
}

void InAppUpdateDebugPage::AddDownloadButton()
{
    const std::shared_ptr<InAppUpdates::IPlatform> platform = InAppUpdateController::Instance()->Platform();
    // The button is kept in a field for two uses: its own handler disables it, and
    // OnCheckIfUpdateAvailable sees from it that the button exists.
    _downloadButton = AddButton(
        "Download Update",
        [this, platform] {
            // Disabled before the update is handled, so that a second press cannot start it again.
            _downloadButton->Button()->SetInteractable(false);
            platform->HandleAvailableUpdate();
            // The progress row is added by the first press, and the check keeps it from being
            // added twice. Its text is a function that reads the platform's progress.
            if (!_downloadProgress)
                _downloadProgress =
                    AddText("Download Progress", [platform] { return Format("{0:P1}", platform->DownloadProgress()); });
        },
        "HandleAvailableUpdate");
}

void InAppUpdateDebugPage::AddCompleteButton()
{
    const std::shared_ptr<InAppUpdates::IPlatform> platform = InAppUpdateController::Instance()->Platform();
    AddButton("Complete Update", [platform] { platform->TryCompletePendingUpdate(); }, "TryCompletePendingUpdate");
}

void InAppUpdateDebugPage::OnCheckIfUpdateAvailable(bool isAvailable, int)
{
    // Repeated checks may report the same update again; the field makes sure that just one
    // download button appears. The version number is not used.
    if (isAvailable && !_downloadButton)
        AddDownloadButton();
}

void InAppUpdateDebugPage::OnUpdateDownloaded(UpdateState state)
{
    // The event carries a state, and the button is added for a finished download alone.
    if (state == UpdateState::Downloaded)
        AddCompleteButton();
}

}
