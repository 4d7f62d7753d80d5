#pragma once

#include "runtime/json_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

class IDataCacheStorage;

/// The service library's key-value store. Texts, and records as JSON, are kept as Base64; numbers are kept plainly.
class DataCache
{
public:
    static constexpr std::string_view KeyListId = "data_cache_keylist";

    /// The ids that were saved as text with `storeId`, in the order of their first save.
    struct IdsList
    {
        std::vector<std::string> ids;

        void Fields(JsonFields& field) { field("Ids", ids); }
    };

    /// All listed ids with their texts, for the debug pages.
    struct Snapshot
    {
        struct Entry
        {
            std::string id;
            std::string data;

            void Fields(JsonFields& field)
            {
                field("Id", id);
                field("Data", data);
            }
        };

        std::vector<Entry> entries;

        void Fields(JsonFields& field) { field("Entries", entries); }
    };

    static IDataCacheStorage& Storage();

    static void SaveString(std::string_view id, std::string_view value, bool storeId = true);
    /// Nothing for an absent or empty text. Throws `FormatException` when the stored text is not Base64.
    static std::optional<std::string> LoadString(std::string_view id);

    template <class T>
    static void SaveData(std::string_view id, const T& data, bool storeId = true)
    {
        SaveString(id, Serialize(data), storeId);
    }

    /// Nothing when no record is stored. Throws when the stored one is damaged.
    template <class T>
    static std::optional<T> LoadData(std::string_view id)
    {
        const auto json = LoadString(id);
        return json ? Deserialize<std::optional<T>>(*json) : std::nullopt;
    }

    static bool HasData(std::string_view id);
    static void RemoveData(std::string_view id);

    static void SaveInt(std::string_view id, int value);
    static int GetInt(std::string_view id);
    static void SaveLong(std::string_view id, std::int64_t value);
    static std::int64_t GetLong(std::string_view id);

    static std::optional<IdsList> GetIdsList();
    static Snapshot GetSnapshot(bool prettyJson = true);
    static std::string GetSnapshotString(bool prettyJson = false);

    /// A text that is not JSON stays as it is.
    static std::string LoadAsPrettyJson(std::string_view id);
    static std::string ConvertToPrettyJson(std::string_view rawJson);

    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false)
    {
        return ToJsonText(value, prettyJson ? JsonLayout::Pretty : JsonLayout::Compact);
    }

    template <class T>
    static T Deserialize(std::string_view json)
    {
        return FromJsonText<T>(json);
    }

    /// When the text is no `T`: logs an error, hands the reason out through `exception` and gives nothing.
    template <class T>
    static std::optional<T> TryDeserialize(std::string_view json, std::exception_ptr* exception = nullptr)
    {
        try
        {
            return Deserialize<T>(json);
        }
        catch (const std::exception&)
        {
            ReportUnreadable(exception);
            return std::nullopt;
        }
    }

private:
    static void ReportUnreadable(std::exception_ptr* exception);
};

}
