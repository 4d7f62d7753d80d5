#pragma once

#include "engine/host/application.h"
#include "engine/storage/prefs.h"
#include "runtime/format.h"
#include "runtime/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

/// A number of a stored record that no record should hold, in one edition.
struct DamagedMember
{
    /// As `SetStoredMember` takes it.
    std::string member;
    std::int64_t value = 0;
    GameConfig edition = GameConfig::Iap;
};

/// Each of `members` with each of `values`, in both editions.
inline std::vector<DamagedMember> DamagedMembers(std::initializer_list<std::string_view> members,
                                                 std::initializer_list<std::int64_t> values)
{
    std::vector<DamagedMember> rows;
    for (const GameConfig edition : {GameConfig::Iap, GameConfig::Ad})
    {
        for (const std::string_view member : members)
        {
            for (const std::int64_t value : values)
                rows.push_back({std::string(member), value, edition});
        }
    }
    return rows;
}

/// "EventEndTime_Minus5_Iap", "RenovateState_4_Iap", "CachedDateSettingsdurationHours_Largest_Ad".
inline std::string NameOfDamagedMember(const testing::TestParamInfo<DamagedMember>& info)
{
    std::string member = info.param.member.empty() ? "Value" : info.param.member;
    std::erase(member, '.');
    const std::int64_t value = info.param.value;
    const std::string shown = value == std::numeric_limits<int>::max() ? "Largest"
                              : value < 0                              ? Format("Minus{0}", -value)
                                                                       : ToText(value);
    return Format("{0}_{1}_{2}", member, shown, info.param.edition == GameConfig::Iap ? "Iap" : "Ad");
}

}
