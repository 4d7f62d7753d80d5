#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"

#include <functional>

namespace Tumbletile::Device
{

enum class ConsentStatus
{
    Unknown,
    NotRequired,
    RequiredButNotObtained,
    Obtained,
};
TUMBLETILE_ENUM_NAMES(ConsentStatus, Unknown, NotRequired, RequiredButNotObtained, Obtained);

/// The countries whose law asks for a consent form: the European Economic Area, Great Britain and Switzerland.
bool NeedsConsentForm(std::string_view countryCode);

/// The plug-in that runs the advertising-consent forms.
class ConsentPlugin : public Service<ConsentPlugin>
{
public:
    /// Called once, on a worker thread, with the reason of a failure; or never.
    using Answer = std::function<void(std::optional<std::string> failure)>;

    static std::unique_ptr<ConsentPlugin> MakeLocal();

    virtual void RequestConsentInfoUpdate(Answer answer) = 0;

    /// These two answer when the form has been dismissed.
    virtual void LoadAndShowConsentFormIfRequired(Answer answer) = 0;
    virtual void ShowPrivacyOptionsForm(Answer answer) = 0;

    virtual bool IsFormShowing() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void Reset() = 0;
    virtual void SetTestDevice(bool isTestDevice) = 0;
    virtual bool IsTestDeviceEnabled() const = 0;
};

}
