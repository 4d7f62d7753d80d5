/*
 * Puts the consent state on debug pages and lets it be changed by hand. One page works through
 * ConsentManager, the game's own view of terms and targeted ads; the other talks to ConsentBridge
 * directly and shows each answer in a native popup. Texts given as functions are read when asked
 * for, while those given as plain strings keep the value from when the page was built. Removing
 * the stored answers touches both the cache and the bridge.
 */
#include "debug/pages/consent_debug_pages.h"

#include "foundation/cache/data_cache.h"
#include "platform/consent/consent_bridge.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/stored_consent_providers.h"
#include "platform/consent/ump_consent_provider.h"
#include "platform/native/native.h"
#include "platform/native_popups/native_popups.h"
#include "runtime/type_name.h"

namespace Tumbletile
{
namespace
{

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

ConsentBridge::OnSuccess Notice(std::string text)
{
    // The callback owns a copy of the text, because the request may finish after the button's
    // action has returned.
    return [text] { NativePopups::Notify(text); };
}

/// The reason as the plug-in gives it, after the prefix.
ConsentBridge::OnFailure Failure(std::string prefix)
{
    return [prefix](const std::string& reason) { NativePopups::Notify(prefix + " " + reason); };
}

std::string CurrentProvider()
{
    // Typeid on the reference gives the concrete provider behind the interface, so the text shows
    // which one the manager is using at that moment.
    const IWithdrawableConsentProvider& provider = ConsentManager::Instance().Ads();
    return TypeName(typeid(provider));
}

}

void ConsentDebugMenu::OnStart()
{
    ConsentManager& consent = ConsentManager::Instance();
    AddText("Terms Accepted", [] { return TrueOrFalse(ConsentManager::Instance().AreTermsAccepted()); });
    AddButton(
        "Accept Terms And Targeted Ads", [] { ConsentManager::Instance().AcceptTermsAndTargetedAds(); },
        "AcceptTermsAndTargetedAds");
    AddButton("Accept Terms", [] { ConsentManager::Instance().AcceptTermsOnly(); }, "AcceptTermsOnly");
    // Reads the same provider that the buttons below give consent to or withdraw it from, so their
    // effect can be seen here.
    AddText("Targeted Ads Enabled", [] { return TrueOrFalse(ConsentManager::Instance().Ads().IsConsentGiven()); });
    AddButton("Enable Targeted Ads", [] { ConsentManager::Instance().Ads().GiveConsent(); }, "GiveConsent");
    // Chosen once: a country that changes later keeps this button until the next launch.
    if (consent.IsOptInUser())
        AddButton(
            "Show Consent Form", [] { ConsentManager::Instance().ShowConsentForm().Forget(); }, "ShowConsentForm");
    else
        AddButton(
            "Disable Targeted Ads", [] { ConsentManager::Instance().Ads().WithdrawConsent(); }, "WithdrawConsent");
    AddText("Country Code", [] { return Native::CountryCode(); });
    // Asked anew each time, unlike the button choice above, so it can read True while "Disable
    // Targeted Ads" is still on the page.
    AddText("Is in OptIn country", [] { return TrueOrFalse(ConsentManager::Instance().IsOptInUser()); });
    AddText("Current provider", CurrentProvider);
}

void UmpConsentDebugPage::OnStart()
{
    // Passed as a string, so this is the country at the time the page was built; the consent menu
    // passes a function instead.
    AddText("Country Code", Native::CountryCode());
    AddText("TestDeviceEnabled", [] { return TrueOrFalse(ConsentBridge::Instance().IsTestDeviceEnabled()); });
    AddButton(
        "Toggle Test Device",
        [] { ConsentBridge::Instance().SetTestDevice(!ConsentBridge::Instance().IsTestDeviceEnabled()); },
        "ToggleTestDevice");
    AddButton("Remove Provider Prefs", RemoveProviderPrefs, "RemoveProviderPrefs");
    AddButton(
        "Request Consent Info Update",
        [] {
            // Either outcome ends in a popup. A failure with the reason "timeout" would read
            // "RequestConsentInfoUpdate failed with error: timeout".
            ConsentBridge::Instance().RequestConsentInfoUpdate(Notice("RequestConsentInfoUpdate Succeeded."),
                                                               Failure("RequestConsentInfoUpdate failed with error:"));
        },
        "RequestConsentInfoUpdate");
    AddButton(
        "Load and Show Consent form if required",
        [] {
            ConsentBridge::Instance().LoadAndShowConsentFormIfRequired(
                Notice("LoadAndShowConsentFormIfRequired Succeeded."),
                Failure("LoadAndShowConsentFormIfRequired failed with error:"));
        },
        "LoadAndShowConsentFormIfRequired");
    AddButton(
        "Show Privacy Options Form",
        [] {
            ConsentBridge::Instance().ShowPrivacyOptionsForm(Notice("ShowPrivacyOptionsForm Succeeded."),
                                                             Failure("ShowPrivacyOptionsForm failed with error:"));
        },
        "ShowPrivacyOptionsForm");
    AddButton(
        "Are Privacy Options Required",
        [] {
            // These two queries return their answer directly, so the popup can be worded at once
            // without callbacks.
            const bool required = ConsentBridge::Instance().ArePrivacyOptionsRequired();
            NativePopups::Notify(std::string("Privacy options ") + (required ? "are" : "are not") + " required.");
        },
        "ArePrivacyOptionsRequired");
    // Reset here clears the bridge alone; the stored answers stay until "Remove Provider Prefs" is
    // pressed.
    AddDualButtons(
        "Can Request Ads",
        [] {
            const bool can = ConsentBridge::Instance().CanRequestAds();
            NativePopups::Notify(std::string("Ads ") + (can ? "can" : "can not") + " be requested.");
        },
        "Reset", [] { ConsentBridge::Instance().Reset(); });
}

void UmpConsentDebugPage::RemoveProviderPrefs()
{
    // Saves the state of a newly built provider over the stored one, whereas the UMP entry below
    // is deleted by its key. The temporary is gone after this statement, and the manager's
    // providers are not touched.
    ConcreteWithdrawableConsentProvider().SaveData();
    DataCache::RemoveData(UmpConsentProvider::DataKey);
    ConsentBridge::Instance().Reset();
}

}
