#pragma once

#include "runtime/base64.h"
#include "runtime/json_record.h"

#include <optional>

namespace Tumbletile
{

/// A plainer store than `DataCache`, in the same encoding: it lists no ids, and flushes after every change. Reading a
/// damaged text or record throws.
class DataCacheLite
{
public:
    static void SaveString(std::string_view id, std::string_view value);
    /// An absent key reads as the empty text.
    static std::string LoadString(std::string_view id);
    static bool HasData(std::string_view id);
    static void RemoveData(std::string_view id);

    template <class T>
    static void SaveData(std::string_view id, const T& data)
    {
        SaveString(id, Serialize(data));
    }

    template <class T>
    static std::optional<T> LoadData(std::string_view id)
    {
        return Deserialize<T>(LoadString(id));
    }

    /// An empty optional or pointer gives the empty text.
    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false)
    {
        const Json json = ToJson(value);
        return json.IsNull() ? std::string() : json.ToString(prettyJson ? JsonLayout::Pretty : JsonLayout::Compact);
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view json)
    {
        return json.empty() ? std::nullopt : FromJsonText<std::optional<T>>(json);
    }

    template <class T>
    static std::string SerializeAndEncode(const T& value, bool prettyJson = false)
    {
        return Base64::Encode(Serialize(value, prettyJson));
    }

    template <class T>
    static std::optional<T> DecodeAndDeserialize(std::string_view encoded)
    {
        return Deserialize<T>(Base64::Decode(encoded));
    }
};

}
