/*
 * Shows and drives the custom-event module from a debug page, and offers share tests on a second
 * one. The module may not exist yet, so each access fetches the instance again: the texts fall
 * back to a short or empty string, and the button actions do nothing. Counters raised here go
 * through the module, which holds the data and the configured rules that the texts print. The
 * share buttons go either through the manager or straight to its platform object.
 */
#include "debug/pages/custom_events_debug_pages.h"

#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/migration/custom_events_ios_migrator.h"
#include "app_core/backend/remote_config.h"
#include "foundation/cache/data_cache.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/ui_utilities.h"
#include "platform/native/native.h"
#include "platform/sharing/share_manager.h"
#include "platform/sharing/share_platform.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;
using UiUtilities::Bold;

// Listed by hand, so a new trigger gets no button until it is added here.
constexpr std::array Triggers = {CustomEventTrigger::StartGame,    CustomEventTrigger::EndGame,
                                 CustomEventTrigger::Interstitial, CustomEventTrigger::StartSession,
                                 CustomEventTrigger::DailySession, CustomEventTrigger::SecondsPlayed};

/// The buttons act only on a module that exists: the menu can open before the service library starts.
template <class Action>
void WithModule(Action action)
{
    // The reference is held while the action runs. The text functions make their own check,
    // because they must return something when there is no module.
    if (const Ref<CustomEventLib> module = CustomEventLib::Instance())
        action(*module);
}

}

void CustomEventLibDebugMenu::OnStart()
{
    AddText("Status", GetStatus);
    AddText("Frameworks", GetFrameworksStatus);
    AddButton("Clear Data", ClearData, "ClearData");
    AddButton("Send Test Event", FrameworksSendTestEvent, "FrameworksSendTestEvent");
    for (const CustomEventTrigger trigger : Triggers)
    {
        // This flag picks the label, while AddButtonValue picks the amount on its own; the 600 in
        // both places must be changed together.
        const bool isSeconds = trigger == CustomEventTrigger::SecondsPlayed;
        AddButton(
            Format(isSeconds ? "Add 600 {0}" : "Add {0}", trigger), [trigger] { AddButtonValue(trigger); },
            "AddButtonValue");
    }
    AddButton("Force Check Triggers", CheckTriggers, "CheckTriggers");
    AddLongText("Data", GetDataValues);
    AddLongText("Events", GetEvents);

    // The migration controls are added on iOS alone; elsewhere the page ends with the event list.
    if (Native::IsIos())
    {
        AddLongText("Migration", GetMigration);
        AddButton(
            "Delete CustomEventsIosMigrator migration key",
            [] { DataCache::RemoveData(CustomEventsIosMigrator::PrefsKey); }, "DeleteMigrationKey");
        AddButton(
            "Force Migration",
            [] {
                // The migrator can be missing even on iOS, in which case the press does nothing.
                if (CustomEventsIosMigrator* migrator = CustomEventsIosMigrator::Instance())
                    migrator->Migrate(false, true);
            },
            "ForceMigration");
    }
}

std::string CustomEventLibDebugMenu::GetStatus()
{
    const Ref<CustomEventLib> module = CustomEventLib::Instance();
    if (!module)
        return ToYellow("Instance is NULL");
    const CustomEvents::Data& data = module->GetData();
    // Three counts: rules in the configuration, names already triggered, and names waiting to be
    // sent. The last two come from the saved data and need not add up to the first.
    return ToGray(
        Format("Events {0}\nTriggered {1}\nPending {2}", ToWhite(ToText(module->GetConfig().conditions.size())),
               ToWhite(ToText(data.triggeredConditions.size())), ToWhite(ToText(data.waitingToBeSentEvents.size()))));
}

std::string CustomEventLibDebugMenu::GetFrameworksStatus()
{
    const Ref<CustomEventLib> module = CustomEventLib::Instance();
    if (!module)
        return "";
    // A module without a frameworks object counts as not ready, and the test keeps the call from
    // going through a null pointer.
    const bool ready = module->Frameworks() && module->Frameworks()->AreFrameworksReady();
    return ready ? ToGreen("Ready") : ToYellow("Not Ready");
}

std::string CustomEventLibDebugMenu::GetDataValues()
{
    const Ref<CustomEventLib> module = CustomEventLib::Instance();
    if (!module)
        return "";
    const CustomEvents::Data& data = module->GetData();
    std::string text;
    for (const auto& [trigger, count] : data.events)
        text += ToGray(ToText(trigger)) + " " + Bold(ToText(count)) + "\n";
    UiUtilities::AppendValue(text, "Interstitial Ratio", module->InterstitialRatio());
    UiUtilities::AppendValue(text, "All Ads Ratio", module->AllAdsRatio());
    // The dates are converted to local time for display; the stored values are not changed.
    text += ToGray("Installation Date") + " " + Bold(data.instalationDate.ToLocalTime().ToString()) + "\n";
    text += ToGray("Daily Session Time Stamp") + " " + Bold(data.dailySessionTimeStamp.ToLocalTime().ToString());
    return text;
}

std::string CustomEventLibDebugMenu::GetEvents()
{
    const Ref<CustomEventLib> module = CustomEventLib::Instance();
    if (!module)
        return "";
    const CustomEvents::Data& data = module->GetData();
    std::vector<std::string> lines;
    // The first two loops print what the data holds, even for names that the configuration no
    // longer has. The third goes through the configured rules, so a rule that is waiting appears
    // twice: once from the data and once with its state.
    for (const std::string& name : data.waitingToBeSentEvents)
        lines.push_back(Bold(name) + " " + ToYellow("Pending"));
    for (const std::string& name : data.triggeredConditions)
        lines.push_back(Bold(name) + " " + ToGreen("Triggered"));
    for (const CustomEvents::ComposedRule& rule : module->GetConfig().conditions)
        lines.push_back(Bold(rule.name) + " " + GetEventState(rule.name, data));
    return Join("\n", lines);
}

std::string CustomEventLibDebugMenu::GetEventState(const std::string& eventName, const CustomEvents::Data& data)
{
    // Waiting is tested first, so a name that is both waiting and sent reads "Pending".
    if (data.IsWaiting(eventName))
        return ToYellow("Pending");
    if (data.WasSent(eventName))
        return ToGreen("Triggered");
    return ToGray("Not Triggered");
}

std::string CustomEventLibDebugMenu::GetMigration()
{
    const CustomEventsIosMigrator* migrator = CustomEventsIosMigrator::Instance();
    return migrator ? migrator->GetStateString() : "CustomEventsiOSConversion not available";
}

void CustomEventLibDebugMenu::ClearData()
{
    WithModule([](CustomEventLib& module) {
        // The empty data must be set before saving; the other way round, the old counters would be
        // written and come back at the next load.
        module.SetData({});
        module.Save();
    });
}

void CustomEventLibDebugMenu::FrameworksSendTestEvent()
{
    WithModule([](CustomEventLib& module) {
        // Sends directly through the frameworks, so no trigger counter goes up and no rule is
        // checked.
        if (module.Frameworks())
            module.Frameworks()->SendEvent("test_event");
    });
}

void CustomEventLibDebugMenu::CheckTriggers()
{
    WithModule([](CustomEventLib& module) { module.CheckTriggers(); });
}

void CustomEventLibDebugMenu::AddButtonValue(CustomEventTrigger value)
{
    // Seconds go up in steps of 600, ten minutes a press, while the other triggers count single
    // occurrences.
    const int amount = value == CustomEventTrigger::SecondsPlayed ? 600 : 1;
    WithModule([&](CustomEventLib& module) { module.IncreaseEventDebug(value, amount, true); });
}

void SharingDebugMenu::OnStart()
{
    // Hands the remote configuration to the manager; the buttons below do not call this
    // themselves.
    AddButton("Init", [] { ShareManager::Instance().Initialize(RemoteConfig::Instance()); }, "Init");
    AddButton("Share", [] { ShareManager::Instance().Share(); }, "Share");
    AddButton(
        "Share WhatsApp",
        [] {
            // Skips the manager's own Share and names the target app directly, with the fixed test
            // text and empty values for the rest. Without a platform object the press has no
            // effect.
            if (ISharePlatform* platform = GetSharePlatform())
                platform->Share(SharingApp::whatsapp, TestText, {}, {});
        },
        "ShareWhatsApp");
    AddButton(
        "Share Facebook",
        [] {
            if (ISharePlatform* platform = GetSharePlatform())
                platform->Share(SharingApp::facebook, TestText, {}, {});
        },
        "ShareFacebook");
    AddButton(
        "Share chooser",
        [] {
            if (ISharePlatform* platform = GetSharePlatform())
                platform->ShowChooser(TestTitle, TestText, {}, {}, {});
        },
        "ShareChooser");
}

ISharePlatform* SharingDebugMenu::GetSharePlatform()
{
    // Asked for at each press and not kept, so a platform that appears after the page was opened
    // is still found.
    return ShareManager::Instance().SharePlatform();
}

}
