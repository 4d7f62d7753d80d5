#pragma once

#include "runtime/ordered_map.h"

#include <string>

namespace Tumbletile
{

class JsonFields;

/// What the attribution service knows of how the game came to be installed.
struct AppsFlyerConversionData
{
    /// The attribution event's parameters, and the two names that the event hub announces.
    struct Attribution
    {
        std::string sourceId;
        std::string campaignName;
        OrderedMap<std::string, std::string> parameters;
    };

    std::string status = {};
    std::string campaign = {};
    std::string mediaSource = {};
    std::string adsetId = {};
    std::string siteId = {};
    std::string keywords = {};
    bool isFirstLaunch = false;
    /// The service's other texts, by its own keys. The game reads none of them.
    OrderedMap<std::string, std::string> details = {};

    void Fields(JsonFields& field);

    /// "ORGANIC", the category that follows "UACAT" in the campaign's name, or "DEFAULT".
    std::string ExtractedCampaign() const;

    /// Throws for a status that is neither organic nor non-organic.
    Attribution ToEventParameters() const;
};

}
