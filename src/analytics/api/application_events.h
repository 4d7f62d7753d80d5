#pragma once

#include "runtime/ordered_map.h"
#include "runtime/task.h"

#include <string>

/// Consent, attribution, notifications, sharing and options.
namespace Tumbletile::Analytics
{

/// These three are cached.
void SendConsentAnalytic(bool isConsentGiven);
void SendConsentSettingsAnalytic(bool isConsentGiven);
void SendAppsFlyerCampaignEvent(const OrderedMap<std::string, std::string>& values);

void NotificationPermissionAllowed();
void NotificationPermissionDenied();
void SendNotificationPermissionEvent(const std::string& eventId, bool granted);
void AppOpenedByNotification(int openNumber);

void SendSharingStart(const std::string& origin);
void SendSharingEnd(const std::string& origin);

/// Takes five named numbers or none, and waits for `Initialize`.
Task<> SendFirstTimeCloudSync(std::vector<std::pair<std::string, int>> values);

void ExtraRoll(bool isEnabled);

}
