/*
 * Implements the notification service on the device, with channels, permissions and notifications
 * in one stored state. A notification moves from the scheduled list to the displayed one once its
 * time has come, but this is checked only on construction and before a cancellation, not by a
 * timer. Channels have to be registered before anything is sent to them. A permission request is
 * answered by a setting, an earlier refusal or a dialog, and the answer is stored before the
 * caller hears it.
 */
#include "device/dialogs/system_dialog.h"
#include "device/journal.h"
#include "device/later.h"
#include "device/notifications/notification_center.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "engine/host/application.h"
#include "runtime/date_time.h"

#include <algorithm>
#include <set>

namespace Tumbletile::Device
{

// These keys are used in the stored state and in the journal alike, so renaming one cuts it off
// from data already written.
void NotificationIntent::Fields(JsonFields& field)
{
    field("Id", id);
    field("Title", title);
    field("Body", body);
    field("SmallIcon", smallIcon);
    field("LargeIcon", largeIcon);
    field("FireTime", fireTime);
}

namespace
{

constexpr std::string_view JournalName = "notifications";

struct State
{
    std::set<std::string> channels;
    std::set<std::string> granted;
    // This flag and the next describe the latest answer to any request, not one for each
    // permission.
    bool wasDenied = false;
    bool neverAsk = false;
    // The last id handed out. It is stored with the rest, so numbering continues after a restart;
    // the first notification gets 1.
    int lastId = 0;
    std::vector<NotificationIntent> scheduled;
    std::vector<NotificationIntent> displayed;

    void Fields(JsonFields& field)
    {
        field("channels", channels);
        field("granted", granted);
        field("wasDenied", wasDenied);
        field("neverAsk", neverAsk);
        field("lastId", lastId);
        field("scheduled", scheduled);
        field("displayed", displayed);
    }
};

class LocalNotificationCenter final : public NotificationCenter
{
public:
    LocalNotificationCenter()
    {
        // Delivery comes first, so that a notification which fell due while the application was
        // closed can count as the one that launched it.
        DeliverWhatIsDue();
        const auto tray = _state.Get().displayed;
        if (Settings::IsOn("launch_from_notification") && !tray.empty())
            _lastIntent = tray.back();
    }

    void RegisterChannel(const NotificationChannel& channel) override
    {
        // A known id ends the call here, so each channel is journaled once, with the details it
        // had at first.
        if (_state.Get().channels.contains(channel.id))
            return;
        _state.Update([&](State& state) { state.channels.insert(channel.id); });
        Journal::Write(JournalName, Json::Object({{"channel", channel.id},
                                                  {"name", channel.name},
                                                  {"importance", channel.importance},
                                                  {"description", channel.description}}));
    }

    void Send(NotificationIntent notification, const std::string& channelId) override
    {
        FailIfTold();
        _state.Update([&](State& state) {
            if (!state.channels.contains(channelId))
                throw InvalidOperationException("There is no notification channel " + channelId);
            // Sets the id on this method's own copy, so the stored notification and the journal
            // entry below carry the same one.
            notification.id = ++state.lastId;
            state.scheduled.push_back(notification);
        });
        Journal::Write(JournalName, Json::Object({{"scheduled", ToJson(notification)}}));
    }

    std::vector<NotificationIntent> GetSavedIntents() override
    {
        FailIfTold();
        return _state.Get().scheduled;
    }

    std::optional<NotificationIntent> GetLastIntent() const override { return _lastIntent; }

    void CancelAllScheduled() override
    {
        FailIfTold();
        // What is already due counts as delivered and must escape the cancellation, so it moves to
        // the displayed list first.
        DeliverWhatIsDue();
        std::size_t cancelled = 0;
        _state.Update([&](State& state) {
            cancelled = state.scheduled.size();
            state.scheduled.clear();
        });
        Journal::Write(JournalName, Json::Object({{"cancelled", static_cast<int>(cancelled)}}));
    }

    void CancelAllDisplayed() override
    {
        FailIfTold();
        _state.Update([](State& state) { state.displayed.clear(); });
    }

    bool AreNotificationsEnabled() const override { return Settings::Get("notifications_enabled", true); }
    bool HasPermission(const std::string& permission) const override
    {
        return _state.Get().granted.contains(permission);
    }

    bool ShouldShowRequestPermissionRationale() const override
    {
        const State state = _state.Get();
        // True after a plain refusal only: a grant clears the first flag, and a refusal for good
        // sets both.
        return state.wasDenied && !state.neverAsk;
    }

    void RequestPermission(const std::string& permission, std::function<void(PermissionAnswer)> answer) override
    {
        // Makes the callback for one answer without running it. It copies the name and the
        // function, since it runs after this method has returned, but it also uses this object,
        // which must still exist by then.
        const auto reply = [this, permission, answer](PermissionAnswer given) {
            return [this, permission, answer, given] {
                Remember(permission, given);
                answer(given);
            };
        };

        const std::string preset = Settings::GetString("notification_answer");
        // An earlier refusal for good outweighs even a preset of "allow", and no dialog appears.
        if (preset == "never" || _state.Get().neverAsk)
            return Later(reply(PermissionAnswer::DeniedAndDontAskAgain));
        // With a preset, "allow" grants and any other text refuses. The answer is deferred, so the
        // caller is not called back from inside its own request.
        if (!preset.empty())
            return Later(reply(preset == "allow" ? PermissionAnswer::Granted : PermissionAnswer::Denied));

        const SystemDialog dialog("NotificationPermission", Localized("notification_permission_title", "Notifications"),
                                  Localized("notification_permission_text", "Allow {0} to send you notifications?")
                                      .With(Application::ProductName()));
        dialog.AddButton("AllowNotifications", Tone::Go, Localized("notification_permission_allow", "Allow"),
                         reply(PermissionAnswer::Granted));
        dialog.AddButton("DenyNotifications", Tone::Calm, Localized("notification_permission_deny", "Don't allow"),
                         reply(PermissionAnswer::Denied));
    }

private:
    static void FailIfTold()
    {
        if (Settings::IsOn("notifications_fail"))
            throw InvalidOperationException("The notification service does not answer.");
    }

    void Remember(const std::string& permission, PermissionAnswer answer)
    {
        _state.Update([&](State& state) {
            // Both flags follow the newest answer, while the set of granted names only grows: a
            // later refusal does not remove a name.
            state.wasDenied = answer != PermissionAnswer::Granted;
            state.neverAsk = answer == PermissionAnswer::DeniedAndDontAskAgain;
            if (!state.wasDenied)
                state.granted.insert(permission);
        });
    }

    void DeliverWhatIsDue()
    {
        // The current time is read once, so the loop and the removal below agree on what is due.
        const auto isDue = [now = DateTime::UtcNow().ToUnixMilliseconds()](const NotificationIntent& notification) {
            return notification.fireTime <= now;
        };
        _state.Update([&](State& state) {
            // Sorting lets the loop stop at the first notification that is not due, and fills the
            // tray oldest first. With times 30, 10 and 20 and the clock at 20, those at 10 and 20
            // move and the one at 30 stays.
            std::ranges::stable_sort(state.scheduled, {}, &NotificationIntent::fireTime);
            for (const NotificationIntent& notification : state.scheduled)
            {
                if (!isDue(notification))
                    break;
                state.displayed.push_back(notification);
                Journal::Write(JournalName, Json::Object({{"delivered", ToJson(notification)}}));
            }
            std::erase_if(state.scheduled, isDue);
        });
    }

    StoredRecord<State> _state{"notification_center"};
    // Set during construction alone, so it does not change when the tray is cleared later.
    std::optional<NotificationIntent> _lastIntent;
};

}

std::unique_ptr<NotificationCenter> NotificationCenter::MakeLocal()
{
    return std::make_unique<LocalNotificationCenter>();
}

}
