/*
 * Keeps texts under string ids in a replaceable kind of storage, and a list of their ids beside
 * them. Records pass through the text functions as JSON, so saving one also encodes it and lists
 * its id. Numbers go straight to the storage and are not listed, so snapshots leave them out.
 */
#include "foundation/cache/data_cache.h"

#include "engine/scene/world.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache_storage.h"
#include "foundation/singletons/instance_slot.h"
#include "runtime/base64.h"
#include "runtime/main_thread.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// Flushes the storage when the game loses focus, after which it may be stopped without a word.
class DataCacheSaver : public Component
{
public:
    static void CreateOrIgnore()
    {
        // Asked on another thread or during shutdown, this creates nothing; the value is still
        // written, and a later call on the main thread makes the saver.
        if (MainThread::IsCurrent() && !World::IsQuitting())
            InstanceOnOwnObject<DataCacheSaver>("DataCachePrefsSaver");
    }

    void OnApplicationFocus(bool hasFocus) override
    {
        if (!hasFocus)
            DataCache::Storage().Save();
    }
};

DataCache::IdsList IdsListOrEmpty()
{
    // Two cases end in an empty list: a damaged record, which is also reported, and an absent one.
    return OrEmptyIfDamaged(DataCache::KeyListId, DataCache::GetIdsList).value_or(DataCache::IdsList{});
}

}

IDataCacheStorage& DataCache::Storage()
{
    static DataCacheStoragePrefs storage;
    return storage;
}

void DataCache::SaveString(std::string_view id, std::string_view value, bool storeId)
{
    DataCacheSaver::CreateOrIgnore();
    Storage().SetString(id, Base64::Encode(value));
    if (!storeId)
        return;
    IdsList list = IdsListOrEmpty();
    if (std::ranges::find(list.ids, id) == list.ids.end())
        list.ids.emplace_back(id);
    // Passing false matters: with true, saving the list would list its own id and call itself
    // without end.
    SaveData(KeyListId, list, false);
}

std::optional<std::string> DataCache::LoadString(std::string_view id)
{
    DataCacheSaver::CreateOrIgnore();
    const std::string encoded = Storage().GetString(id);
    // The Base64 of an empty text is empty too, so a saved empty text cannot be told from an
    // absent one.
    if (encoded.empty())
        return std::nullopt;
    return Base64::Decode(encoded);
}

bool DataCache::HasData(std::string_view id)
{
    return Storage().HasKey(id);
}

void DataCache::RemoveData(std::string_view id)
{
    DataCacheSaver::CreateOrIgnore();
    Storage().DeleteKey(id);
    IdsList list = IdsListOrEmpty();
    // The list is rewritten only if it held the id, so removing a number or an unlisted text
    // leaves it alone.
    if (std::erase(list.ids, id) > 0)
        SaveData(KeyListId, list, false);
}

void DataCache::SaveInt(std::string_view id, int value)
{
    Storage().SetInt(id, value);
}

int DataCache::GetInt(std::string_view id)
{
    return Storage().GetInt(id);
}

void DataCache::SaveLong(std::string_view id, std::int64_t value)
{
    Storage().SetLong(id, value);
}

std::int64_t DataCache::GetLong(std::string_view id)
{
    return Storage().GetLong(id);
}

std::optional<DataCache::IdsList> DataCache::GetIdsList()
{
    return LoadData<IdsList>(KeyListId);
}

DataCache::Snapshot DataCache::GetSnapshot(bool prettyJson)
{
    Snapshot snapshot;
    for (const std::string& id : IdsListOrEmpty().ids)
        snapshot.entries.push_back({id, prettyJson ? LoadAsPrettyJson(id) : LoadString(id).value_or("")});
    return snapshot;
}

std::string DataCache::GetSnapshotString(bool prettyJson)
{
    return Serialize(GetSnapshot(prettyJson), prettyJson);
}

std::string DataCache::LoadAsPrettyJson(std::string_view id)
{
    return ConvertToPrettyJson(LoadString(id).value_or(""));
}

std::string DataCache::ConvertToPrettyJson(std::string_view rawJson)
{
    const auto json = Json::TryParse(rawJson);
    // Returns the input unchanged if it does not parse, including the empty text that stands for
    // an absent id.
    return json ? json->ToString(JsonLayout::Pretty) : std::string(rawJson);
}

// Call this only from inside a catch block, since it takes the error from
// `std::current_exception`.
void DataCache::ReportUnreadable(std::exception_ptr* exception)
{
    if (exception)
        *exception = std::current_exception();
    [[maybe_unused]] const HandledException logged(std::current_exception(), "Error deserializing json");
}

}
