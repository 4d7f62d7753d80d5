#pragma once

#include "device/backend/crash_reporter.h"
#include "foundation/cache/data_cache.h"

namespace Tumbletile
{

/// Gives older data to a handler that finds nothing stored.
template <class T>
class IDataMigrator
{
public:
    virtual ~IDataMigrator() = default;
    virtual std::optional<T> TryMigrateData() = 0;
};

/// Keeps one record of statistics under one key of the data cache.
template <class T>
class DataHandler
{
public:
    explicit DataHandler(std::string dataKey) : _dataKey(std::move(dataKey)) {}

    T data = {};

    bool HasData() const { return DataCache::HasData(_dataKey); }
    void SaveData() const { DataCache::SaveData(_dataKey, data); }

    /// A record that cannot be read counts as the default one, and stays stored until the next save.
    void LoadData(IDataMigrator<T>* migrator = nullptr)
    {
        if (HasData())
            data = ReadStored().value_or(T());
        else if (migrator)
            data = migrator->TryMigrateData().value_or(T());
    }

    void RemoveData()
    {
        DataCache::RemoveData(_dataKey);
        data = {};
    }

private:
    std::optional<T> ReadStored() const
    {
        try
        {
            return DataCache::LoadData<T>(_dataKey);
        }
        catch (const Exception& error)
        {
            Device::CrashReporter::Get().Log("[Statistics] Exception during loading data from the key:" + _dataKey +
                                             ", exception:" + error.Message());
            return std::nullopt;
        }
    }

    std::string _dataKey;
};

}
