#pragma once

#include <cstdint>
#include <optional>

namespace Tumbletile
{
class JsonFields;
}

namespace Tumbletile::AnalyticsSystem
{

/// The stored counters of launches and play time.
struct Data
{
    bool firstLaunch = true;
    int launchNumber = 0;
    std::int64_t playedSeconds = 0;

    void Fields(JsonFields& field);

    /// The current record, which is loaded on first use.
    static Data& Get();
    static void Set(const Data& data);
    static void Save();

    /// Takes over the legacy file if there is one. What cannot be read is logged and gives nothing.
    static std::optional<Data> Load();
};

}
