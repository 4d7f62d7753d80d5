/*
 * Simulates the consent forms with a stored status and a system dialog. RequestConsentInfoUpdate
 * derives the status from the country, a form then records the player's choice, and CanRequestAds
 * reads the result. Requests that need the service pass through Reaches, where settings can make
 * them fail or stay unanswered. Answers go out through Reply, on a worker thread.
 */
#include "device/consent/consent_plugin.h"
#include "device/country.h"
#include "device/dialogs/system_dialog.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/stored_record.h"

namespace Tumbletile::Device
{
namespace
{

constexpr std::string_view EuropeanEconomicAreaCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO",
};
constexpr std::string_view ExtraEeaCountries[] = {"GB", "CH"};

struct StoredConsent
{
    ConsentStatus status = ConsentStatus::Unknown;
    bool isRefused = false;

    void Fields(JsonFields& field)
    {
        field("status", status);
        field("refused", isRefused);
    }
};

class LocalConsentPlugin : public ConsentPlugin
{
public:
    void RequestConsentInfoUpdate(Answer answer) override
    {
        // On false there is nothing left to do: Reaches has sent the failure itself, or the
        // request is meant to stay silent.
        if (!Reaches(answer, "consent_request_fails"))
            return;
        // With an empty record, "FR" leads to RequiredButNotObtained and "US" to NotRequired. A
        // choice already obtained is kept where a form is needed, but is overwritten where none
        // is.
        if (!NeedsConsentForm(CountryCode()))
            Store({ConsentStatus::NotRequired});
        else if (GetConsentStatus() != ConsentStatus::Obtained)
            Store({ConsentStatus::RequiredButNotObtained});
        Reply(answer);
    }

    void LoadAndShowConsentFormIfRequired(Answer answer) override
    {
        if (GetConsentStatus() != ConsentStatus::RequiredButNotObtained)
            Reply(answer);
        else if (Reaches(answer, "consent_form_fails"))
            ShowForm(answer);
    }

    void ShowPrivacyOptionsForm(Answer answer) override
    {
        if (Reaches(answer, "consent_form_fails"))
            ShowForm(answer);
    }

    bool IsFormShowing() const override { return _form && _form->IsOpen(); }
    // Depends on the order of the enumerators: just RequiredButNotObtained and Obtained come after
    // NotRequired.
    bool ArePrivacyOptionsRequired() const override { return GetConsentStatus() > ConsentStatus::NotRequired; }

    bool CanRequestAds() const override
    {
        const auto [status, isRefused] = _stored.Get();
        // Obtained means that the player has answered, not agreed, so a refusal has to be checked
        // as well.
        return status == ConsentStatus::NotRequired || (status == ConsentStatus::Obtained && !isRefused);
    }

    ConsentStatus GetConsentStatus() const override { return _stored.Get().status; }
    void Reset() override { Store({}); }
    void SetTestDevice(bool isTestDevice) override { _isTestDevice = isTestDevice; }
    bool IsTestDeviceEnabled() const override { return _isTestDevice; }

private:
    static void Reply(const Answer& answer, std::optional<std::string> failure = {})
    {
        LaterOnWorker([answer, failure] { answer(failure); });
    }

    /// False when the request is lost, or has been answered with a failure.
    static bool Reaches(const Answer& answer, std::string_view failureSetting)
    {
        // Tested before the connection, so a silent request gets no answer even when offline.
        if (Settings::IsOn("consent_silent"))
            return false;
        if (Settings::Online() && !Settings::IsOn(failureSetting))
            return true;
        Reply(answer, "The consent service cannot be reached");
        return false;
    }

    void Store(StoredConsent consent)
    {
        // Replaces the whole record, so a caller that leaves out isRefused also clears an earlier
        // refusal.
        _stored.Update([&](StoredConsent& stored) { stored = consent; });
    }

    void ShowForm(const Answer& answer)
    {
        const auto choose = [this, answer](bool isRefused) {
            // Stored before the reply is scheduled, so the answer finds the new status.
            Store({ConsentStatus::Obtained, isRefused});
            Reply(answer);
        };
        _form.emplace("ConsentForm", Localized("consent_form_title", "Your privacy"),
                      Localized("consent_form_message",
                                "May we use your data to choose ads? You can change this in the settings."));
        _form->AddButton("ConsentFormAccept", Tone::Go, Localized("consent_form_accept", "Consent"),
                         [choose] { choose(false); });
        _form->AddButton("ConsentFormRefuse", Tone::Calm, Localized("consent_form_refuse", "Do not consent"),
                         [choose] { choose(true); });
    }

    StoredRecord<StoredConsent> _stored{"consent"};
    std::optional<SystemDialog> _form;
    bool _isTestDevice = false;
};

}

bool NeedsConsentForm(std::string_view countryCode)
{
    // The match is exact and case-sensitive: "CH" counts 0 + 1 and passes, while "ch" counts 0.
    return std::ranges::count(EuropeanEconomicAreaCountries, countryCode) +
               std::ranges::count(ExtraEeaCountries, countryCode) >
           0;
}

std::unique_ptr<ConsentPlugin> ConsentPlugin::MakeLocal()
{
    return std::make_unique<LocalConsentPlugin>();
}

}
