#pragma once

#include "runtime/json_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Tumbletile::MainLib
{

/// An owned amount of one item.
struct Item
{
    std::string itemId;
    int count = 0;

    bool operator==(const Item&) const = default;

    void Fields(JsonFields& field)
    {
        field("ItemId", itemId);
        field("Count", count);
    }
};

/// A configured grant.
struct ItemConfig
{
    std::string itemId;
    int count = 1;

    void Fields(JsonFields& field)
    {
        field("ItemId", itemId);
        field("Count", count);
    }
};

/// Adds to the entry of that id in a list of `Item` or `ItemConfig`, which gets one if it has none.
template <class Entry>
void AddItem(std::vector<Entry>& list, const std::string& itemId, int count)
{
    auto entry = std::ranges::find(list, itemId, &Entry::itemId);
    if (entry == list.end())
        entry = list.insert(entry, Entry{itemId, 0});
    entry->count += count;
}

template <class Entry, class Entries>
void AddItems(std::vector<Entry>& list, const Entries& added)
{
    for (const auto& entry : added)
        AddItem(list, entry.itemId, entry.count);
}

}
