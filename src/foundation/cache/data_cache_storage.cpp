/*
 * Supplies the storages behind the cache: one passes each call on to the engine's preferences, the
 * other keeps a map in memory. The base class builds 64-bit numbers on the text functions, so a
 * new storage gets them by implementing `SetString` and `GetString`.
 */
#include "foundation/cache/data_cache_storage.h"

#include "engine/storage/prefs.h"
#include "runtime/parse.h"

namespace Tumbletile
{

void IDataCacheStorage::SetLong(std::string_view key, std::int64_t value)
{
    // Shares its key with texts: a later `SetString` under the same key replaces the number.
    SetString(key, std::to_string(value));
}

std::int64_t IDataCacheStorage::GetLong(std::string_view key) const
{
    return TryParse<std::int64_t>(GetString(key)).value_or(0);
}

void DataCacheStoragePrefs::SetString(std::string_view key, std::string_view value)
{
    Prefs::SetString(key, value);
}

std::string DataCacheStoragePrefs::GetString(std::string_view key) const
{
    return Prefs::GetString(key);
}

void DataCacheStoragePrefs::SetInt(std::string_view key, int value)
{
    Prefs::SetInt(key, value);
}

int DataCacheStoragePrefs::GetInt(std::string_view key) const
{
    return Prefs::GetInt(key);
}

bool DataCacheStoragePrefs::HasKey(std::string_view key) const
{
    return Prefs::HasKey(key);
}

void DataCacheStoragePrefs::DeleteKey(std::string_view key)
{
    Prefs::DeleteKey(key);
}

void DataCacheStoragePrefs::Save()
{
    Prefs::Save();
}

void DataCacheStorageDict::SetString(std::string_view key, std::string_view value)
{
    _data[std::string(key)] = value;
}

std::string DataCacheStorageDict::GetString(std::string_view key) const
{
    const auto entry = _data.find(key);
    return entry == _data.end() ? std::string() : entry->second;
}

void DataCacheStorageDict::SetInt(std::string_view key, int value)
{
    // The map holds only text, so 7 is stored as "7" and `GetString` would return that.
    SetString(key, std::to_string(value));
}

int DataCacheStorageDict::GetInt(std::string_view key) const
{
    return TryParse<int>(GetString(key)).value_or(0);
}

bool DataCacheStorageDict::HasKey(std::string_view key) const
{
    return _data.contains(key);
}

void DataCacheStorageDict::DeleteKey(std::string_view key)
{
    // Unlike `find` and `contains`, which accept the view through `std::less<>`, `erase` by key is
    // given a real string.
    _data.erase(std::string(key));
}

}
