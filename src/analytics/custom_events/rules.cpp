/*
 * Decides whether a named event is due. A composed rule asks its limit and its lists of rules, and
 * each rule compares one figure, which ValueOf takes from the event library, with its bounds.
 * Nothing is kept between checks, so each one sees the current figures. The Fields methods tie the
 * same structures to their JSON names.
 */
#include "analytics/custom_events/rules.h"

#include "runtime/json_record.h"
#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile::CustomEvents
{
namespace
{

// Turns millionths into whole units: 2500000 becomes 2.5.
constexpr double FromMicros = 0.000001;
constexpr int RuleNameMaxLength = 40;

float ValueOf(Metric metric, const ICustomEventLib& eventLib)
{
    switch (metric)
    {
    case Metric::LaunchDays:
        return static_cast<float>(eventLib.TotalDailySessions());
    case Metric::MinutesPlayed:
        return static_cast<float>(eventLib.TotalMinutesPlayed());
    case Metric::Launches:
        return static_cast<float>(eventLib.NumSessionsPlayedSinceInstallation());
    case Metric::EndGameScreen:
        return static_cast<float>(eventLib.TotalEndGame());
    case Metric::InterstitialRatio:
        return eventLib.InterstitialRatio();
    case Metric::AllAdsRatio:
        return eventLib.AllAdsRatio();
    case Metric::DaysAfterInstall:
        return static_cast<float>(eventLib.NumDaysSinceInstallation());
    case Metric::AdRevenue:
        return static_cast<float>(static_cast<double>(eventLib.CumulativeLtv()) * FromMicros);
    }
    // Reached by a number outside the enumeration, such as the -1 that the converter gives for an
    // unknown legacy metric.
    return -1;
}

}

void Rule::Fields(JsonFields& field)
{
    field("Metric", metric);
    field("MinValue", minValue);
    field("MaxValue", maxValue);
}

bool Rule::Check(const ICustomEventLib& eventLib) const
{
    const float value = ValueOf(metric, eventLib);
    // Without a maximum the minimum is compared whatever its sign: 3 and -1 hold from 3 upwards.
    // With 3 and 5, the values 3 and 4 hold and 5 does not; with 0 and 5, everything below 5 does.
    if (maxValue <= 0)
        return value >= minValue;
    return (minValue <= 0 || value >= minValue) && value < maxValue;
}

void ComposedRule::Fields(JsonFields& field)
{
    field("Name", name);
    field("Conditions", conditions);
    field("Limit", limit);
}

bool ComposedRule::Check(const ICustomEventLib& eventLib) const
{
    const auto holds = [&](const Rule& rule) { return rule.Check(eventLib); };
    const auto allHold = [&](const ListOfRule& rules) { return std::ranges::all_of(rules, holds); };
    // No conditions at all means never due, since any_of is false on an empty range. An empty list
    // among them holds at once, since all_of is true on one.
    return !name.empty() && limit && holds(*limit) && std::ranges::any_of(conditions, allHold);
}

bool ComposedRule::operator==(const ComposedRule& other) const
{
    return Strings::EqualsIgnoreCase(name, other.name);
}

void RemoteConfiguration::Fields(JsonFields& field)
{
    // The rules' readers tell "launches" from "Launches": a name in another case is unknown, and an unknown metric
    // name leaves the whole value unread.
    field.MatchNamesInTheirCase();
    if (!field.IsReading())
        return field("Conditions", conditions);
    // A null in the list of rules is skipped, and does not make the others unreadable.
    std::vector<std::optional<ComposedRule>> entries;
    field("Conditions", entries);
    // Emptied first, so reading into a used record replaces its rules instead of adding to them.
    conditions.clear();
    for (auto& rule : entries)
        if (rule)
            conditions.push_back(std::move(*rule));
}

std::string ValidateConditionName(const std::string& name)
{
    // A name of 40 stays whole, and one of 41 is cut to 39. Length is counted in UTF-16 units.
    return Strings::Utf16Length(name) > RuleNameMaxLength ? Strings::Truncate(name, RuleNameMaxLength - 1) : name;
}

}
