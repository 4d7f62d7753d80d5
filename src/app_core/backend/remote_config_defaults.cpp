/*
 * Gathers the JSON files of remote defaults and of value ranges into one `RemoteConfigDefaults`
 * asset at start-up. `Load` flattens the defaults into parallel lists of keys and texts, which the
 * constructor turns into a map, and then hands over the merged ranges through `SetRanges`. The
 * converter at the end reads a separate JSON form of such entries and refuses to write it.
 */
#include "app_core/backend/remote_config_defaults.h"

#include "device/backend/config_value.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

void RemoteConfigDefaults::Load()
{
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const std::string& path : AssetFiles::List("config/remote_defaults", ".json"))
    {
        // Caught for each file, so one that does not parse is logged and the rest still load.
        try
        {
            const Json file = Json::Parse(AssetFiles::ReadText(path));
            for (const auto& [key, value] : file.Members())
            {
                keys.push_back(key);
                values.push_back(Device::ConfigValue::TextOf(value));
            }
        }
        catch (const JsonException& error)
        {
            Debug::LogError(path + ": " + error.Message());
        }
    }
    RemoteValueRanges ranges;
    for (const std::string& path : AssetFiles::List("config/remote_ranges", ".json"))
    {
        try
        {
            // A rule that throws in the constructor keeps `Add` from running, so its whole file is
            // left out.
            ranges.Add(RemoteValueRanges(Json::Parse(AssetFiles::ReadText(path))));
        }
        catch (const JsonException& error)
        {
            Debug::LogError(path + ": " + error.Message());
        }
    }
    Assets::Create<RemoteConfigDefaults>("RemoteConfigDefaults", keys, values)->SetRanges(std::move(ranges));
}

RemoteConfigDefaults::RemoteConfigDefaults(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    if (keys.size() != values.size())
    {
        Debug::LogError(Format(
            "Discrepancy between keys and values. Keys count:{0}, values count:{1}. Defaults isn't deserialized!",
            keys.size(), values.size()));
        return;
    }
    // A key listed twice takes its later value: a = 1 and then a = 2 leaves 2.
    for (std::size_t index = 0; index < keys.size(); ++index)
        _defaults[keys[index]] = values[index];
}

Json JsonConverter<RemoteConfigDefaultsJson>::Write(const RemoteConfigDefaultsJson&)
{
    throw JsonException("Cannot serialize RemoteConfigDefaultsJSON");
}

RemoteConfigDefaultsJson JsonConverter<RemoteConfigDefaultsJson>::Read(const Json& json)
{
    if (!json.IsObject())
        throw JsonException("Expected Dictionary in " + json.ToString());
    RemoteConfigDefaultsJson defaults;
    // A string keeps its JSON quotes here, so "on" is held as four characters, unlike in `Load`.
    for (const auto& [key, value] : json.Members())
        defaults.entries[key] = value.ToString();
    return defaults;
}

}
