/*
 * Turns the legacy files and preferences into the current record and rules. A stored version
 * decides first; without one, the installation preference marks the data as version 0, the only
 * version that is converted. The record takes the sent names, the counters and two dates, while
 * the rules come separately from ConvertConditions. Legacy data stays in place until
 * ClearObsoletData is called, so the conversion can be repeated before that.
 */
#include "analytics/custom_events/legacy/converter.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::CustomEvents::Converter
{
namespace
{

using namespace OldZQCustomEvents;
using namespace ZQCustomPrefsPaths;

CustomEventTrigger ConvertCustomEventTrigger(ZQCustomEventTriggerType old)
{
    using enum CustomEventTrigger;
    // The array follows the order of the legacy enumeration: ENDGAME (0) gives EndGame,
    // SECONDSPLAYED (4) gives SecondsPlayed. A number outside 0 to 4 makes `at` throw.
    return std::array{EndGame, Interstitial, StartSession, DailySession, SecondsPlayed}.at(
        static_cast<std::size_t>(old));
}

/// The numbers coincide, but the legacy rules knew no revenue.
Metric ConvertMetric(ZQMetric old)
{
    // DAYS_AFTER_INSTALL (6) stays 6, but a stored 7 becomes -1 and so cannot pass for AdRevenue.
    return old <= ZQMetric::DAYS_AFTER_INSTALL ? static_cast<Metric>(old) : static_cast<Metric>(-1);
}

Rule ConvertRule(const ZQRule& old)
{
    return {ConvertMetric(old.metric), old.minValue, old.maxValue};
}

std::vector<std::string> ConvertConditionsToTriggered()
{
    const auto old = LoadConditions().value_or(DictionaryOfZQComposedRulesBoolean());
    std::vector<std::string> names;
    for (std::size_t index = 0; index < old.keys.size(); ++index)
    {
        // The name is cut before the search for duplicates, so long names that are cut to the same
        // text give one entry.
        const std::string name = ValidateConditionName(old.keys[index].name);
        if (old.values[index] && !name.empty() && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
    return names;
}

Counters ConvertEvents()
{
    const auto old = LoadEvents().value_or(DictionaryOfZQCustomEventTriggerTypeLong());
    Counters counters;
    for (std::size_t index = 0; index < old.keys.size(); ++index)
        counters.Set(ConvertCustomEventTrigger(old.keys[index]), old.values[index]);
    return counters;
}

DateTime ConvertDateTime(const char* key)
{
    const auto local = LoadLocalTime(key);
    // A missing time becomes the present moment. Text that cannot be parsed throws instead.
    return local ? local->ToUniversalTime() : DateTime::UtcNow();
}

}

bool HasObsoleteData()
{
    return Prefs::HasKey(PrefsTimeDayInstallationCustomEvents);
}

std::optional<int> GetVersion()
{
    if (const auto stored = GetStoredVersion())
        return stored;
    return HasObsoleteData() ? std::optional(ObsoletFormatVersion) : std::nullopt;
}

bool HasToBeConverted()
{
    // With no version at all, the current one stands in, and the comparison is false.
    return GetVersion().value_or(Data::CurrentVersion) < Data::CurrentVersion;
}

std::optional<Data> ConvertToTheLatestVersion()
{
    return GetVersion() == ObsoletFormatVersion ? ConvertFromObsoletDataToLatest() : std::nullopt;
}

std::optional<Data> ConvertFromObsoletDataToLatest()
{
    // An exception from any step discards the whole record, so no caller gets one that is half
    // filled.
    try
    {
        Data data;
        data.triggeredConditions = ConvertConditionsToTriggered();
        data.events = ConvertEvents();
        data.instalationDate = ConvertDateTime(PrefsTimeDayInstallationCustomEvents);
        data.dailySessionTimeStamp = ConvertDateTime(PrefsDailySessionTimeStamp);
        return data;
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        return std::nullopt;
    }
}

OrderedMap<ComposedRule, bool> ConvertConditions()
{
    const auto old = LoadConditions().value_or(DictionaryOfZQComposedRulesBoolean());
    OrderedMap<ComposedRule, bool> rules;
    // Where several entries fall on one key, the flag is true if any of them was sent.
    for (std::size_t index = 0; index < old.keys.size(); ++index)
        rules[ConverComposedRule(old.keys[index])] |= old.values[index];
    return rules;
}

ComposedRule ConverComposedRule(const ZQComposedRule& old)
{
    // A legacy rule always has a limit, so the optional is always filled. Its default bounds of -1
    // and -1 let any figure from -1 upwards pass.
    ComposedRule rule{.name = ValidateConditionName(old.name), .limit = ConvertRule(old.limit)};
    for (const auto& list : old.conditions)
        std::ranges::transform(list.values, std::back_inserter(rule.conditions.emplace_back()), ConvertRule);
    return rule;
}

void ClearObsoletData()
{
    // The installation preference goes too, after which HasObsoleteData no longer finds legacy
    // data.
    DataFolder::Delete(PathSerializationConditions);
    DataFolder::Delete(PathSerializationEvents);
    for (const char* key : {PrefsTimeDayInstallationCustomEvents, PrefsTotalTimePlayed, PrefsStartSessionTimeStamp,
                            PrefsDailySessionTimeStamp})
        Prefs::DeleteKey(key);
}

}
