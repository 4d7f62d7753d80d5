/*
 * These helpers derive or merge maps. `MergeFrom` changes its first argument in place, while the
 * others leave their arguments alone and return a new map.
 */
#pragma once

#include "runtime/ordered_map.h"

#include <type_traits>

namespace Tumbletile
{

inline namespace DictionaryExtensions
{

template <class Map, class Convertor>
auto ConvertValues(const Map& dictionary, Convertor convertor)
{
    // The convertor's return type decides the new value type.
    OrderedMap<typename Map::key_type, std::invoke_result_t<Convertor, const typename Map::mapped_type&>> converted;
    for (const auto& [key, value] : dictionary)
        converted.Set(key, convertor(value));
    return converted;
}

/// A key that both hold gets `combiner(value, otherValue)`.
template <class Map, class Combiner>
Map Combine(Map dictionary, const Map& other, Combiner combiner)
{
    for (const auto& [key, value] : other)
    {
        // Adding up {a: 1, b: 2} and {b: 3, c: 4} gives {a: 1, b: 5, c: 4}; the combiner isn't
        // called for c.
        auto combined = dictionary.contains(key) ? combiner(dictionary.at(key), value) : value;
        dictionary[key] = std::move(combined);
    }
    return dictionary;
}

template <class Map>
void MergeFrom(Map& dictionary, const Map& other)
{
    // On a shared key the value of `other` wins.
    for (const auto& [key, value] : other)
        dictionary[key] = value;
}

/// For a map of shared values that can `Clone` themselves.
template <class Map>
Map CloneDictionaryCloningValues(Map dictionary)
{
    // The copied map shares its values with the original until each is replaced, so no value may
    // be null.
    for (auto& [key, value] : dictionary)
        value = value->Clone();
    return dictionary;
}

}

}
