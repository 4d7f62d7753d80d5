#pragma once

#include "engine/storage/prefs.h"
#include "runtime/json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Gives one number of the JSON record under a preference key another value, as a damaged save would. `path` names
/// the member, and members of nested objects after dots ("CachedDateSettings.durationHours").
inline void SetStoredMember(std::string_view key, std::string_view path, std::int64_t value)
{
    Json record = Json::Parse(Prefs::GetString(key));
    Json* member = &record;
    for (std::string_view rest = path;;)
    {
        const auto dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        member = member->Find(name) ? member->Find(name) : &member->Set(name, Json());
        if (dot == rest.npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    *member = Json(value);
    Prefs::SetString(key, record.ToString());
}

}
