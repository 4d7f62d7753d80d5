#pragma once

#include "engine/assets/data_asset.h"
#include "platform/cross_promotion/game_entry.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// The promoted games that ship with this one, for one platform.
class CrossPromoAssetDatabase : public DataAsset
{
public:
    const GameEntries& Entries() const { return _register; }
    const GameEntry& operator[](std::size_t index) const { return _register.at(index); }
    /// Throws `KeyNotFoundException`.
    const GameEntry& operator[](const std::string& id) const { return _map.at(id); }

    void Fields(JsonFields& field);
    /// Throws when two entries have the same id.
    void OnEnable() override;

private:
    GameEntries _register;
    OrderedMap<std::string, GameEntry> _map;
};

}
