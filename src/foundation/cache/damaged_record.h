#pragma once

#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"

#include <type_traits>

namespace Tumbletile
{

inline void ReportDamagedRecord(std::string_view key, std::exception_ptr error)
{
    Debug::LogHandledException(HandledException(error, Format("The stored record {0} is damaged", key)));
}

/// Gives what `load` reads from storage. A record that cannot be decoded is reported and counts as empty, so that it
/// does not fail every launch.
template <class Load>
std::invoke_result_t<Load> OrEmptyIfDamaged(std::string_view key, Load load)
{
    try
    {
        return load();
    }
    catch (const Exception&)
    {
        ReportDamagedRecord(key, std::current_exception());
        return {};
    }
}

/// The record that `DataCache`, or another such cache, keeps under that key. Nothing when it is absent or damaged.
template <class Record, class Cache = DataCache>
std::optional<Record> LoadUnlessDamaged(std::string_view key)
{
    return OrEmptyIfDamaged(key, [key] { return Cache::template LoadData<Record>(key); });
}

}
