/*
 * Forwards three questions about permission and saved intents to the device's notification center,
 * asking it afresh at each call and keeping no state of its own.
 */
#pragma once

#include "device/notifications/notification_center.h"

namespace Tumbletile::ZqLocalNotificationsHelper
{

// What the notification package itself does not tell.

inline bool AreNotificationsEnabled()
{
    return Device::NotificationCenter::Get().AreNotificationsEnabled();
}

inline bool ShouldShowRequestPermissionRationale()
{
    return Device::NotificationCenter::Get().ShouldShowRequestPermissionRationale();
}

inline std::vector<Device::NotificationIntent> GetSavedNotificationIntents()
{
    return Device::NotificationCenter::Get().GetSavedIntents();
}

}
