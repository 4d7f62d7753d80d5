#pragma once

#include "runtime/json_record.h"

#include <string>

namespace Tumbletile
{

/// Refers to a localized text by its key.
struct LocalizationString
{
    std::string localizationId = {};

    void Fields(JsonFields& field) { field("LocalizationId", localizationId); }
};

}
