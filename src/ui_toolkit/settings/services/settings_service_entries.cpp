/*
 * Connects settings rows to the services behind them. Saving such an entry stores nothing, so
 * SaveValue leads directly to InvokeSetting, which calls the subclass's CallService and then
 * raises the usual event. A new service row therefore needs only its own CallService, and its JSON
 * fields if it has any.
 */
#include "ui_toolkit/settings/services/settings_service_entries.h"

#include "analytics/api/application_events.h"
#include "analytics/api/dez_analytics_controller.h"
#include "debug/menu/debug_menu_system.h"
#include "engine/host/application.h"
#include "platform/localization/localization_controller.h"
#include "platform/sharing/share_manager.h"
#include "platform/support/zen_desk_manager.h"
#include "runtime/random.h"
#include "ui_toolkit/helpers/log_failure.h"

namespace Tumbletile
{

void SettingsServiceEntry::InvokeSetting(Ref<SettingsEntryAbstract> value)
{
    // The service is called before the event, so listeners hear of the tap after the call was
    // made.
    LogFailure([this] { CallService(); });
    SettingsActionEntry::InvokeSetting(value);
}

std::string SettingsApplicationVersionEntry::Title() const
{
    if (!useLocalization)
        return "Version " + Application::Version();
    // The version fills the {0} of the text, so 1.2 gives "Version 1.2" with the fallback.
    return LocalizationController::Get("settings_modal_version", "Version {0}", Application::Version());
}

void SettingsApplicationVersionEntry::CallService()
{
    DebugMenuSystem::Instance()->OpenMenuWithProductionSecurity();
}

void SettingsContactUsEntry::CallService()
{
    ZenDeskManager::Instance().OpenContactForm();
}

void SettingsShareWithFriendsEntry::Fields(JsonFields& field)
{
    SettingsActionEntry::Fields(field);
    field("sharingPopupTitleKey", sharingPopupTitleKey);
    field("sharingSubjectKey", sharingSubjectKey);
    field("sharingMessagesKeys", sharingMessagesKeys);
}

void SettingsShareWithFriendsEntry::CallService()
{
    const auto textOf = LocalizationController::GetValueFromDictionary;
    // One message is drawn at random for each share. An empty list gives no message, and nothing
    // is drawn from it.
    const auto message = sharingMessagesKeys.empty() ? std::nullopt : textOf(Random::Pick(sharingMessagesKeys));
    // Passed on as a callback, so the event is sent when the share manager calls it and not by the
    // tap itself.
    const auto onShare = [] { DEZAnalyticsController::SendEvent([] { Analytics::SendSharingStart("settings"); }); };
    ShareManager::Instance().Share(onShare, message, textOf(sharingPopupTitleKey), textOf(sharingSubjectKey));
}

}
