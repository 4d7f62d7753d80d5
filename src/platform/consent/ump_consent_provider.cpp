/*
 * Runs the plug-in's consent flow: request the consent information, show a form if one is
 * required, then mark the question as answered. Whether ads are allowed is read from the plug-in
 * each time, while the cache key only records that the flow was started. Errors and the time-out
 * also end in MarkAnswered, which raises the event that waiting code listens to.
 */
#include "platform/consent/ump_consent_provider.h"

#include "debug/test_device/test_device.h"
#include "engine/scene/waits.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "kit/text.h"
#include "platform/consent/consent_bridge.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{
namespace
{

void NotifyOfTimeout()
{
    NativePopups::Notify(
        Localized("misc_error", "Error").Resolve(),
        Localized("ml_settings_consent_open_consent_form_error_message", "The privacy form could not be opened.")
            .Resolve(),
        Localized("misc_ok", "OK").Resolve());
}

}

bool UmpConsentProvider::IsConsentGiven() const
{
    // This is the plug-in's present verdict, separate from _isAnswered: after a failed request the
    // question can be answered while this is still false.
    return ConsentBridge::Instance().CanRequestAds();
}

bool UmpConsentProvider::IsDataInitialized() const
{
    return DataCache::HasData(DataKey);
}

bool UmpConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    ConsentBridge::Instance().SetTestDevice(TestDevice::Instance().IsEnabled());
    _isAnswered = IsConsentGiven();
    // On a first launch of the terms with no stored key, nothing is requested yet; the request
    // then waits for GiveConsent.
    if (IsDataInitialized() || !isTermsFirstLaunch)
        RequestConsent();
    return false;
}

void UmpConsentProvider::GiveConsent()
{
    // With the key stored, a request was already made, so this only marks the answer. Without it,
    // this call starts the first request.
    if (IsDataInitialized())
        MarkConsentGiven();
    else
        RequestConsent();
}

Task<> UmpConsentProvider::ShowConsentForm(std::function<void()> onFormDismissed, OnFailure onFailure)
{
    // The flag is shared by both callbacks and the waiting task, since a callback may run after
    // this function has stopped waiting.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto dismissed = [=] {
        *isAnswered = true;
        if (onFormDismissed)
            onFormDismissed();
    };
    const auto failed = [=](const std::string& error) {
        *isAnswered = true;
        if (!onFailure)
            return;
        NativePopups::Notify("Could not show consent form: " + error);
        onFailure(error);
    };
    ConsentBridge::Instance().ShowPrivacyOptionsForm(dismissed, failed);

    // A player who takes a while to read the form has met no error.
    const auto hasReacted = [isAnswered] { return *isAnswered || ConsentBridge::Instance().IsFormShowing(); };
    // The limit covers the wait for a first reaction: a form that is showing within 7 seconds ends
    // the wait, even if the player dismisses it much later.
    if (!co_await WaitUntilOrTimeout(hasReacted, TimeoutSeconds))
        NotifyOfTimeout();
}

void UmpConsentProvider::RequestConsent()
{
    // Stored before any reply, so a launch that ends midway still makes Initialize request again
    // next time.
    DataCache::SaveInt(DataKey, 1);
    // A repeated request replaces the running time-out; otherwise the older one could end the wait
    // for the newer request too early.
    _requestTimeout.Stop();
    _requestTimeout = TimeOutRequest();
    const auto updated = [this] {
        // The clock stops before the form is shown, so the time a player spends reading does not
        // count against the request.
        _requestTimeout.Stop();
        ShowFormIfRequired();
    };
    const auto failed = [this](const std::string& error) {
        Debug::LogWarning("UmpConsentProvider Failed to request consent info: " + error);
        _requestTimeout.Stop();
        MarkAnswered();
    };
    ConsentBridge::Instance().RequestConsentInfoUpdate(updated, failed);
}

Task<> UmpConsentProvider::TimeOutRequest()
{
    co_await DelayRealtime(TimeoutSeconds);
    Debug::Log("[UMP] Consent request timeout.");
    MarkAnswered();
}

void UmpConsentProvider::ShowFormIfRequired()
{
    const auto failed = [this](const std::string& error) {
        Debug::LogWarning("UmpConsentProvider Failed to show consent form: " + error);
        MarkConsentGiven();
    };
    try
    {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired([this] { MarkConsentGiven(); }, failed);
    }
    catch (const std::exception& error)
    {
        // An exception from the call is logged and treated as an answer, so it does not keep the
        // game from starting.
        Debug::LogHandledException(HandledException(error, "Load and Show consent form native call failed."));
        MarkAnswered();
    }
}

void UmpConsentProvider::MarkConsentGiven()
{
    Debug::Log("[UMP] Marking consent given.");
    DataCache::SaveInt(DataKey, 1);
    MarkAnswered();
}

void UmpConsentProvider::MarkAnswered()
{
    // Set before the event, so listeners that check IsConsentAnswered see true. The event here
    // means that the question is settled, not that ads are allowed.
    _isAnswered = true;
    OnConsentGiven.InvokeGuarded();
}

}
