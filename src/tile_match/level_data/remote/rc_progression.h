#pragma once

#include "tile_match/level_data/remote/rc_level.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tumbletile
{

struct LevelData;

/// The levels that the remote configuration delivers. Its value reads `"HASH,[{\"i\":1,\"c\":\"BASE64\"}]"`, with the
/// outer quotes.
class RcProgression
{
public:
    /// Throws when the value has no comma. A list that cannot be read is logged, and leaves the progression empty.
    void Deserialize(std::string_view stringValue);
    /// The value that `Deserialize` reads.
    std::string Serialize() const;

    const std::string& GetHash() const { return _hash; }
    void SetHash(std::string hash) { _hash = std::move(hash); }
    const std::vector<RcLevel>& GetLevels() const { return _levels; }
    void AddLevel(RcLevel rcLevel) { _levels.push_back(std::move(rcLevel)); }
    void ClearLevelsAndHash();

    /// Unpacks the first entry of that number. Null when there is none or its record is damaged; throws when its gzip
    /// data is.
    std::shared_ptr<LevelData> GetLevel(int levelNumber) const;

    static std::string GetHashFromStringValue(std::string_view stringValue);
    static std::string GetLevelsFromStringValue(std::string_view stringValue);

    /// Parses a value and logs its parts.
    static void DebugDeserialize(std::string_view stringValue);

private:
    std::string _hash;
    std::vector<RcLevel> _levels;
};

}
