#pragma once

#include "device/service.h"
#include "runtime/json_record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumbletile::Device
{

struct NotificationChannel
{
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    int importance = DefaultImportance;
    std::string description;
};

/// A notification as the device keeps it.
struct NotificationIntent
{
    /// The device numbers them itself.
    int id = 0;
    std::string title = {};
    std::string body = {};
    std::string smallIcon = {};
    std::string largeIcon = {};
    /// Milliseconds since 1970, in UTC.
    std::int64_t fireTime = 0;

    void Fields(JsonFields& field);
};

enum class PermissionAnswer
{
    Granted,
    Denied,
    DeniedAndDontAskAgain,
};

/// The device's schedule and tray of notifications, and the permission to post them.
class NotificationCenter : public Service<NotificationCenter>
{
public:
    static std::unique_ptr<NotificationCenter> MakeLocal();

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Throws when the channel has not been registered.
    virtual void Send(NotificationIntent notification, const std::string& channelId) = 0;
    virtual std::vector<NotificationIntent> GetSavedIntents() = 0;

    /// The notification that the game was opened from. It stays the same for the whole launch.
    virtual std::optional<NotificationIntent> GetLastIntent() const = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    /// The switch of the devices that have no permission for this.
    virtual bool AreNotificationsEnabled() const = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual bool ShouldShowRequestPermissionRationale() const = 0;

    /// Answers on the main thread.
    virtual void RequestPermission(const std::string& permission, std::function<void(PermissionAnswer)> answer) = 0;
};

}
