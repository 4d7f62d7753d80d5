/*
 * Turns consent, attribution, notification, sharing and option changes into events and user
 * properties. Consent and attribution go through `SendOrCacheEvent`, the rest through the plain
 * senders. Where a change has both a property and an event, the property is set first. The cloud
 * sync report is a coroutine, as it has to wait for the analytics manager.
 */
#include "analytics/api/application_events.h"

#include "analytics/api/analytics.h"
#include "engine/scene/waits.h"

namespace Tumbletile::Analytics
{
namespace
{

constexpr const char* GroupApplication = "application";

void SendConsent(const std::string& name, bool isConsentGiven)
{
    SendOrCacheEvent("consent", name, {{"type", isConsentGiven ? "consent" : "no_consent"}});
}

}

void SendConsentAnalytic(bool isConsentGiven)
{
    SendConsent("zq_targeted_ads", isConsentGiven);
}

void SendConsentSettingsAnalytic(bool isConsentGiven)
{
    SendConsent("zq_targeted_ads_settings", isConsentGiven);
}

void SendAppsFlyerCampaignEvent(const OrderedMap<std::string, std::string>& values)
{
    Parameters parameters;
    for (const auto& [name, value] : values)
        parameters.emplace_back(name, value);
    SendOrCacheEvent("appsflyer", "zq_attribution", parameters);
}

void NotificationPermissionAllowed()
{
    SendNotificationPermissionEvent("zq_notification_permission_granted", true);
}

void NotificationPermissionDenied()
{
    SendNotificationPermissionEvent("zq_notification_permission_not_granted", false);
}

// The permission is kept as a property with the text of the flag, while the event carries the same
// fact in its name alone.
void SendNotificationPermissionEvent(const std::string& eventId, bool granted)
{
    SetUserProperty("zq_notif_permission", ToText(granted));
    SendDuplicated(GroupApplication, eventId);
}

void AppOpenedByNotification(int openNumber)
{
    SetUserProperty("zq_open_app_by_notif", ToText(openNumber));
    SendDuplicated(GroupApplication, "zq_app_opened_by_notification");
}

void SendSharingStart(const std::string& origin)
{
    SendEvent("game", "zq_share_start", {{"origin", origin}});
}

void SendSharingEnd(const std::string& origin)
{
    SendEvent("game", "zq_share_end", {{"origin", origin}});
}

Task<> SendFirstTimeCloudSync(std::vector<std::pair<std::string, int>> values)
{
    // The first two values go out as text and the other three as integers, so the order of the
    // caller's list decides each type.
    constexpr std::size_t textCount = 2;
    constexpr std::size_t totalCount = 5;
    if (values.empty())
        co_return;
    // The wait comes before the check, so at least one second passes even if the manager already
    // exists.
    do
        co_await DelayRealtime(1);
    while (!ManagerExists());

    Parameters parameters;
    for (std::size_t index = 0; index < totalCount; ++index)
    {
        // `at` throws when a list that is not empty holds fewer than five entries; entries after
        // the fifth are ignored.
        const auto& [name, number] = values.at(index);
        parameters.push_back(index < textCount ? Parameter(name, ToText(number)) : Parameter(name, number));
    }
    SendEvent("cloud_data", "zq_cloud_sync_first_open", parameters);
}

void ExtraRoll(bool isEnabled)
{
    SetUserProperty("zq_extra_roll_enabled", ToText(isEnabled));
    // Switching the option on changes the property only; switching it off also sends an event.
    if (!isEnabled)
        SendDuplicated("options", "zq_extra_roll_disable");
}

}
