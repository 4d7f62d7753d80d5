#pragma once

#include "app_core/backend/remote_value_ranges.h"
#include "app_core/modules/preloaded_asset_singleton_data_asset.h"
#include "runtime/json_record.h"

#include <map>

namespace Tumbletile
{

/// The value that each remote key has until a fetch brings another, and the range that a fetched value must keep to.
class RemoteConfigDefaults : public PreloadedAssetSingletonDataAsset<RemoteConfigDefaults>
{
public:
    using Entries = std::map<std::string, std::string>;

    /// Start-up hook: loads every file of assets/config/remote_defaults. Each is an object of keys and values; a string
    /// stands for itself, and any other value for its JSON text. The ranges come from assets/config/remote_ranges.
    static void Load();

    /// From parallel lists. Lists of unequal length are logged, and give no defaults at all.
    RemoteConfigDefaults(const std::vector<std::string>& keys, const std::vector<std::string>& values);

    const Entries& Defaults() const { return _defaults; }

    const RemoteValueRanges& Ranges() const { return _ranges; }
    void SetRanges(RemoteValueRanges ranges) { _ranges = std::move(ranges); }

private:
    Entries _defaults;
    RemoteValueRanges _ranges;
};

/// Defaults in their JSON form, in which every value, even a string, stands as its JSON text. It can only be read.
struct RemoteConfigDefaultsJson
{
    RemoteConfigDefaults::Entries entries;
};

template <>
struct JsonConverter<RemoteConfigDefaultsJson>
{
    [[noreturn]] static Json Write(const RemoteConfigDefaultsJson&);
    static RemoteConfigDefaultsJson Read(const Json& json);
};

}
