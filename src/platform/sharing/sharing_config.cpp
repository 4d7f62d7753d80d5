/*
 * Holds the remote sharing settings and picks app orders from them. Fields maps each member to its
 * JSON key, and the two priority queries read what it stored. A direct share depends on the
 * country code, the share sheet on the language name.
 */
#include "platform/sharing/sharing_config.h"

#include "platform/native/native.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// A remote list is laid over the default one, so a shorter list keeps the default's last entries.
void OverlaidList(JsonFields& field, std::string_view name, std::vector<std::string>& list)
{
    // Starts as a copy of the defaults, so the list itself is untouched until the field has been
    // handled.
    std::vector<std::string> remote = list;
    field(name, remote);
    if (!field.IsReading())
        return;
    // The list can grow but never shrink, which gives the copy room. One remote entry "whatsapp"
    // over {"facebook", "whatsapp"} yields "whatsapp" twice.
    list.resize(std::max(list.size(), remote.size()));
    std::ranges::copy(remote, list.begin());
}

}

void SharingCountryConfig::Fields(JsonFields& field)
{
    field("SystemLangPattern", systemLangPattern);
    field("SharingAppPriority", sharingAppPriority);
}

const std::vector<std::string>& SharingConfig::AppPriorityList() const
{
    // Returns a reference into this config, so it must not outlive the config.
    return Native::CountryCode() == "US" ? sharingAppPriorityUS : sharingAppPriority;
}

std::vector<std::string> SharingConfig::CountryPriorityList(std::string_view languageName) const
{
    for (const auto& [pattern, priority] : countryConfigs)
    {
        // The first match in configured order wins, so a narrow pattern must stand before a broad
        // one: "Chinese" also matches "ChineseSimplified".
        if (pattern && languageName.find(*pattern) != std::string_view::npos)
            return priority;
    }
    // A second pass, so that a default entry placed early cannot hide a later language match.
    for (const auto& [pattern, priority] : countryConfigs)
    {
        if (!pattern || *pattern == DefaultCountryConfigLangPattern)
            return priority;
    }
    return {};
}

void SharingConfig::Fields(JsonFields& field)
{
    field("AppLink", appLink);
    field("SharingPopupTitle", sharingPopupTitle);
    field("SharingSubject", sharingSubject);
    field("SharingMessages", sharingMessages);
    field("CountryConfigs", countryConfigs);
    OverlaidList(field, "SharingAppPriorityUS", sharingAppPriorityUS);
    OverlaidList(field, "SharingAppPriority", sharingAppPriority);
}

}
