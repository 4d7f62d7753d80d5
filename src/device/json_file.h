#pragma once

#include "runtime/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile::Device
{

/// An optional file in the data folder that a person writes by hand, holding one JSON object.
struct JsonFile
{
    /// Empty when the file is absent or unusable.
    Json object = Json::Object();

    /// Why it is unusable: one line for the log, which names the file.
    std::optional<std::string> problem = {};
};

JsonFile ReadJsonFile(std::string_view name);

}
