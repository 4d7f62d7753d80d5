#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tumbletile
{

class LocalizedRichText;

/// A view of the consent panel tells when the player has answered.
class IConsentViewBehaviour
{
public:
    virtual Event<>& OnContinueLoadingEvent() = 0;

protected:
    ~IConsentViewBehaviour() = default;
};

class AConsentViewBehaviour : public Component, public IConsentViewBehaviour
{
public:
    Event<> OnContinueLoading;

    Event<>& OnContinueLoadingEvent() override { return OnContinueLoading; }
};

/// Its button accepts the terms and the targeted ads.
class ASingleButtonCountryView : public AConsentViewBehaviour
{
public:
    explicit ASingleButtonCountryView(Ref<Ui::Button> acceptButton) : _acceptButton(std::move(acceptButton)) {}

    void OnCreate() override;

private:
    Ref<Ui::Button> _acceptButton;
};

/// Where the player must choose: a second button accepts the terms only.
class OptInCountryView final : public ASingleButtonCountryView
{
public:
    static constexpr const char* DisclaimerKey = "ml_gdpr_consent_opt_in_disclaimer";
    /// {0} is the terms link and {1} the privacy link.
    static const char* const DisclaimerFallback;

    OptInCountryView(Ref<Ui::Button> acceptButton, Ref<Ui::Button> nonRelevantAdsButton,
                     Ref<LocalizedRichText> disclaimerText)
        : ASingleButtonCountryView(std::move(acceptButton)),
          _disclaimerText(std::move(disclaimerText)),
          _nonRelevantAdsButton(std::move(nonRelevantAdsButton))
    {
    }

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<LocalizedRichText> _disclaimerText;
    Ref<Ui::Button> _nonRelevantAdsButton;
};

/// Where playing accepts the terms.
class OptOutCountryView final : public ASingleButtonCountryView
{
public:
    static constexpr const char* PromptKey = "ml_consent_opt_out_prompt";
    /// {0} is the product name.
    static constexpr const char* PromptFallback = "Press 'Play' to start playing \n{0}";
    static constexpr const char* DisclaimerKey = "ml_consent_opt_out_disclaimer";
    /// {0} is the terms link and {1} the privacy link.
    static const char* const DisclaimerFallback;

    OptOutCountryView(Ref<Ui::Button> acceptButton, Ref<LocalizedRichText> promptText,
                      Ref<LocalizedRichText> disclaimerText)
        : ASingleButtonCountryView(std::move(acceptButton)),
          _promptText(std::move(promptText)),
          _disclaimerText(std::move(disclaimerText))
    {
    }

    void OnStart() override;

private:
    Ref<LocalizedRichText> _promptText;
    Ref<LocalizedRichText> _disclaimerText;
};

}
