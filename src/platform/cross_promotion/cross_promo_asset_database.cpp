/*
 * Reads and writes the shipped list of promoted games, and indexes it by id once the asset is
 * enabled.
 */
#include "platform/cross_promotion/cross_promo_asset_database.h"

#include "engine/render/sprite_json.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{

struct ShippedEntry : GameEntry
{
    void Fields(JsonFields& field)
    {
        GameEntry::Fields(field);
        field("Icon", icon);
    }
};

}

void CrossPromoAssetDatabase::Fields(JsonFields& field)
{
    // The list passes through a type that adds the icon to the usual fields; when reading, the
    // results replace the register, cut back to plain entries.
    std::vector<ShippedEntry> entries;
    for (const GameEntry& entry : _register)
        entries.push_back({entry});
    field("register", entries);
    if (field.IsReading())
        _register.assign(entries.begin(), entries.end());
}

void CrossPromoAssetDatabase::OnEnable()
{
    for (const GameEntry& entry : _register)
        _map.Add(entry.id, entry);
}

}
