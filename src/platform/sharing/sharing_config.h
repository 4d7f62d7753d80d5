#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// The order of the apps in the share sheet, for the devices of one language.
struct SharingCountryConfig
{
    /// A part of the language's name, or "Default".
    std::optional<std::string> systemLangPattern;
    std::vector<std::string> sharingAppPriority;

    void Fields(JsonFields& field);
};

/// The remote settings of sharing. Each text is both a localization key and its fallback.
struct SharingConfig
{
    static constexpr std::string_view DefaultCountryConfigLangPattern = "Default";

    std::string appLink;
    std::string sharingPopupTitle;
    std::string sharingSubject;
    std::vector<std::string> sharingMessages;
    std::vector<SharingCountryConfig> countryConfigs;
    std::vector<std::string> sharingAppPriorityUS = {"facebook", "whatsapp"};
    std::vector<std::string> sharingAppPriority = {"whatsapp", "facebook"};

    /// The order in which apps are tried for a direct share, in the device's country.
    const std::vector<std::string>& AppPriorityList() const;
    /// The order for the share sheet; empty when no configuration fits the language.
    std::vector<std::string> CountryPriorityList(std::string_view languageName) const;

    void Fields(JsonFields& field);
};

}
