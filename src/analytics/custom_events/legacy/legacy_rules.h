#pragma once

#include "analytics/custom_events/rules.h"
#include "runtime/date_time.h"
#include "runtime/json_record.h"
#include "runtime/ordered_map.h"

/// The custom events of earlier versions, and the form of their two files.
namespace Tumbletile::OldZQCustomEvents
{

enum class ZQCustomEventTriggerType
{
    ENDGAME,
    INTERSTITIAL,
    STARTSESSION,
    DAILYSESSION,
    SECONDSPLAYED,
};

enum class ZQMetric
{
    LAUNCH_DAYS,
    MINUTES_PLAYED,
    LAUNCHES,
    END_GAME_SCREEN,
    INTERSTITIAL_RATIO,
    ALL_ADS_RATIO,
    DAYS_AFTER_INSTALL,
};

/// The preferences, each of which holds a local time as text.
namespace ZQCustomPrefsPaths
{
constexpr const char* PrefsTimeDayInstallationCustomEvents = "PrefsTimeDayInstallationCustomEvents";
constexpr const char* PrefsTotalTimePlayed = "PrefsTotalTimePlayed";
constexpr const char* PrefsStartSessionTimeStamp = "PrefsStartSessionTimeStamp";
constexpr const char* PrefsDailySessionTimeStamp = "PrefsDailySessionTimeStamp";
}

constexpr const char* PathSerializationConditions = "conditions.et";
constexpr const char* PathSerializationEvents = "events.et";

struct ZQRule
{
    ZQMetric metric = ZQMetric::LAUNCH_DAYS;
    float minValue = -1;
    float maxValue = -1;

    void Fields(JsonFields& field);
};

struct ListOfZQRule
{
    std::vector<ZQRule> values;

    void Fields(JsonFields& field) { field("values", values); }
};

struct ZQComposedRule
{
    std::string name = {};
    std::vector<ListOfZQRule> conditions = {};
    ZQRule limit = {};

    void Fields(JsonFields& field);
    bool Check(const ICustomEventLib& eventLib) const;
};

/// A map that is stored as two parallel arrays.
template <class Key, class Value>
struct SerializableDictionary
{
    std::vector<Key> keys;
    std::vector<Value> values;

    void Add(Key key, Value value)
    {
        keys.push_back(std::move(key));
        values.push_back(value);
    }

    void Fields(JsonFields& field)
    {
        field("keys", keys);
        field("values", values);
        if (keys.size() != values.size())
            throw Exception(Format("there are {0} keys and {1} values after deserialization. Make sure that both key "
                                   "and value types are serializable.",
                                   keys.size(), values.size()));
    }
};

/// True beside a rule whose name has been sent.
using DictionaryOfZQComposedRulesBoolean = SerializableDictionary<ZQComposedRule, bool>;
using DictionaryOfZQCustomEventTriggerTypeLong = SerializableDictionary<ZQCustomEventTriggerType, std::int64_t>;

/// A missing file gives nothing; so does an unreadable one, after a line in the log.
std::optional<DictionaryOfZQComposedRulesBoolean> LoadConditions();
std::optional<DictionaryOfZQCustomEventTriggerTypeLong> LoadEvents();

/// A time in the general form of the player's culture. Reading throws `FormatException`.
std::optional<DateTime> LoadLocalTime(const char* key);
void StoreLocalTime(const char* key, DateTime time);

}
