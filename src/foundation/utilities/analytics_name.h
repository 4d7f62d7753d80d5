#pragma once

#include "runtime/enum_names.h"
#include "runtime/strings.h"

#include <array>

namespace Tumbletile
{

/// The name that one member of an enumeration has in analytics.
template <class E>
struct AnalyticsTag
{
    E member;
    const char* tag;
};

/// The members of an enumeration whose name in analytics is not simply their own in lower case. Specialise it:
///
///     template <>
///     inline constexpr auto AanalyticsNameAttribute<AppScreen> =
///         std::to_array<AnalyticsTag<AppScreen>>({{AppScreen::EndGame, "end_game"}});
template <class E>
inline constexpr std::array<AnalyticsTag<E>, 0> AanalyticsNameAttribute = {};

template <NamedEnum E>
std::string GetAnalyticsName(E value)
{
    for (const auto& [member, tag] : AanalyticsNameAttribute<E>)
    {
        if (member == value)
            return tag;
    }
    return Strings::ToLower(EnumName(value));
}

}
