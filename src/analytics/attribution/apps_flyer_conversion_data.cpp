/*
 * Turns the attribution service's record to and from JSON and derives two things from it. The
 * campaign category comes from the organic status first and then from a marked piece of the
 * campaign's name. The event parameters depend on the status and leave out empty values.
 */
#include "analytics/attribution/apps_flyer_conversion_data.h"

#include "runtime/json_record.h"
#include "runtime/strings.h"

namespace Tumbletile
{
namespace
{

constexpr const char* NonOrganicString = "Non-organic";
constexpr const char* OrganicString = "Organic";
constexpr const char* AppsFlyerCampaignIdentifier = "UACAT";

// clang-format off
constexpr const char* DetailKeys[] = {
    "adgroup", "retargeting_conversion_type", "campaign_id", "iscache", "install_time", "adgroup_id", "af_sub5l",
    "click_time", "agency", "cost_cents_USD", "advertising_id", "adset", "af_sub3", "http_referrer", "orig_cost",
    "af_sub4", "af_cpi", "af_sub1", "af_click_lookback", "af_sub2",
};
// clang-format on

/// The service sends some of its details as numbers or booleans.
struct AnyValueAsText
{
    static Json Write(const std::string& text) { return text; }
    static std::string Read(const Json& json)
    {
        // Strings and null go through the normal text reader; any other value becomes its JSON
        // text, so a true arrives as "true".
        return json.IsString() || json.IsNull() ? FromJson<std::string>(json) : json.ToString();
    }
};

}

void AppsFlyerConversionData::Fields(JsonFields& field)
{
    field("af_status", status);
    field("campaign", campaign);
    field("media_source", mediaSource);
    field("adset_id", adsetId);
    field("af_siteid", siteId);
    field("af_keywords", keywords);
    field("is_first_launch", isFirstLaunch);
    // Reading visits each key and may create its entry. Writing tests with contains first, because
    // indexing would add an empty entry for a key the record never had.
    for (const char* key : DetailKeys)
        if (field.IsReading() || details.contains(key))
            field(key, details[key], AnyValueAsText{});
}

std::string AppsFlyerConversionData::ExtractedCampaign() const
{
    if (status == OrganicString)
        return "ORGANIC";
    // "Summer-UACATpuzzle.US" splits into "Summer", "UACATpuzzle" and "US"; the first piece that
    // starts with the marker gives "puzzle". A piece that is only the marker leaves nothing, and
    // so counts as "DEFAULT".
    const auto pieces = Strings::SplitAny(campaign, "-. ");
    const auto marked =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece.starts_with(AppsFlyerCampaignIdentifier); });
    const std::string category =
        marked == pieces.end() ? "" : Strings::Replace(*marked, AppsFlyerCampaignIdentifier, "");
    return category.empty() ? "DEFAULT" : category;
}

AppsFlyerConversionData::Attribution AppsFlyerConversionData::ToEventParameters() const
{
    Attribution attribution{mediaSource, campaign, {}};
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty())
            attribution.parameters.Add(name, value);
    };
    if (status == OrganicString)
    {
        // This replaces both names and the whole map, so it has to come before the keywords are
        // added.
        attribution = {OrganicString, "default", {{"media_source", OrganicString}}};
        add("keywords", keywords);
    }
    else if (status != NonOrganicString)
        throw Exception("Don't know what to do with af_status of `" + status + "`");
    else if (!mediaSource.empty())
    {
        add("media_source", mediaSource);
        add("campaign", campaign);
        add("adset", adsetId);
        add("site_id", siteId);
        add("keywords", keywords);
    }
    return attribution;
}

}
