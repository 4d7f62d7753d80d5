#pragma once

#include "platform/localization/localized_component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// A text that code chooses by its key. It adds nothing to a fixed text, for which `Localized` in a template is enough.
class ALocalizedTextBase : public ALocalizedComponent
{
public:
    explicit ALocalizedTextBase(std::string localizationKey = {}, std::optional<std::string> fallbackValue = {},
                                std::vector<std::string> parameters = {});

    const std::string& LocalizationKey() const { return _localizationKey; }
    const std::optional<std::string>& FallbackValue() const { return _fallbackValue; }

    /// These render at once. The shorter forms keep the earlier fallback and parameters.
    void SetLocalizationKey(std::string newKey);
    void SetLocalizationKey(std::string newKey, std::string fallbackValue);
    void SetLocalizationKey(std::string newKey, std::string fallbackValue, std::vector<std::string> parameters);

    /// Without fetching, the parameters go into the text that is showing.
    void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization = true);

    /// Nothing when the key has no text and there is no fallback. The widget then keeps what it says.
    std::optional<std::string> GetLocalizedValue() const;

    void OnLocalizationUpdate() override;

protected:
    virtual std::string ComponentText() const = 0;
    virtual void UpdateComponentText(std::string localizedText) = 0;

private:
    std::string _localizationKey;
    std::optional<std::string> _fallbackValue;
    std::vector<std::string> _parameters;
};

/// Writes to the label on its object: `label.Add<LocalizedRichText>()`, or with a key and a fallback.
class LocalizedRichText final : public ALocalizedTextBase
{
public:
    using ALocalizedTextBase::ALocalizedTextBase;

protected:
    std::string ComponentText() const override;
    void UpdateComponentText(std::string localizedText) override;
};

/// The engine has one kind of label for plain and rich text.
using LocalizedText = LocalizedRichText;

}
