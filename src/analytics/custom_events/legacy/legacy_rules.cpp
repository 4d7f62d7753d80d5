/*
 * Reads and writes the legacy storage: two JSON files for rules and counters, and local times kept
 * as text in the preferences. Checking a legacy rule goes through the converter, so both
 * generations share one evaluation.
 */
#include "analytics/custom_events/legacy/legacy_rules.h"

#include "analytics/custom_events/legacy/converter.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "runtime/culture.h"

namespace Tumbletile::OldZQCustomEvents
{
namespace
{

template <class Dictionary>
std::optional<Dictionary> LoadFile(const char* name, std::string_view failure)
{
    // The exception that SerializableDictionary throws when its arrays differ in length ends here
    // as well.
    try
    {
        const auto text = DataFolder::Read(name);
        return text ? std::optional(FromJsonText<Dictionary>(*text)) : std::nullopt;
    }
    catch (const std::exception&)
    {
        Debug::Log(failure);
        return std::nullopt;
    }
}

std::string GeneralPattern()
{
    // The pattern depends on the culture at the time of the call, so a text stored under one
    // culture may not fit the pattern of another.
    return Culture::Current().shortDatePattern + " " + Culture::Current().longTimePattern;
}

}

void ZQRule::Fields(JsonFields& field)
{
    field("metric", metric);
    field("minValue", minValue);
    field("maxValue", maxValue);
}

void ZQComposedRule::Fields(JsonFields& field)
{
    field("name", name);
    field("conditions", conditions);
    field("limit", limit);
}

bool ZQComposedRule::Check(const ICustomEventLib& eventLib) const
{
    // Works on a converted copy built at each call; the stored rule and its name stay unchanged.
    return CustomEvents::Converter::ConverComposedRule(*this).Check(eventLib);
}

std::optional<DictionaryOfZQComposedRulesBoolean> LoadConditions()
{
    return LoadFile<DictionaryOfZQComposedRulesBoolean>(PathSerializationConditions, "Could not load Conditions File");
}

std::optional<DictionaryOfZQCustomEventTriggerTypeLong> LoadEvents()
{
    return LoadFile<DictionaryOfZQCustomEventTriggerTypeLong>(PathSerializationEvents, "Could not load Event File");
}

std::optional<DateTime> LoadLocalTime(const char* key)
{
    const std::string text = Prefs::GetString(key);
    if (text.empty())
        return std::nullopt;
    // The exact pattern goes first, as it is the one StoreLocalTime writes. Other text falls to
    // the general parser.
    const auto exact = DateTime::TryParseExact(text, GeneralPattern());
    return exact ? *exact : DateTime::Parse(text);
}

void StoreLocalTime(const char* key, DateTime time)
{
    Prefs::SetString(key, time.ToString(GeneralPattern()));
}

}
