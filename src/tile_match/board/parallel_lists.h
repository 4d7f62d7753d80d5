#pragma once

#include "runtime/json_record.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// A field of a record that stores a map as two lists: one of its keys and one of its values.
template <class Key, class Value>
void ParallelListsField(JsonFields& field, std::string_view keysName, std::string_view valuesName,
                        OrderedMap<Key, Value>& map)
{
    auto keys = map.Keys();
    auto values = map.Values();
    field(keysName, keys);
    field(valuesName, values);
    if (!field.IsReading())
        return;
    if (keys.size() != values.size())
        throw JsonException(Format("expected {0} items, found {1}", keys.size(), values.size()),
                            std::string(valuesName));
    map.clear();
    for (std::size_t index = 0; index < keys.size(); ++index)
        map.Add(keys[index], values[index]);
}

}
