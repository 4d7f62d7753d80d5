#pragma once

#include "runtime/json_record.h"
#include "runtime/ordered_map.h"
#include "runtime/random.h"

#include <any>

namespace Tumbletile::Tarvella::Core
{

namespace Collections
{

/// Sorts the elements by one random byte each.
template <class Collection>
void Shuffle(Collection& collection, Random& rng)
{
    std::multimap<int, typename Collection::value_type> byByte;
    for (auto& element : collection)
        byByte.emplace(rng.Next(256), std::move(element));
    auto slot = collection.begin();
    for (auto& [byte, element] : byByte)
        *slot++ = std::move(element);
}

template <class Collection>
void Shuffle(Collection& collection)
{
    Random rng;
    Shuffle(collection, rng);
}

}

/// A map that is stored as two parallel lists.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value>
{
public:
    using OrderedMap<Key, Value>::OrderedMap;

    void Fields(JsonFields& field)
    {
        auto keys = this->Keys();
        auto values = this->Values();
        field("keys", keys);
        field("values", values);
        if (keys == this->Keys() && values == this->Values())
            return;
        this->clear();
        for (std::size_t index = 0; index < keys.size() && !values.empty(); ++index)
            this->Add(keys[index], values.at(index));
    }
};

template <class T>
struct OperationResult
{
    bool success = false;
    T result = {};
};

/// A bag of named, untyped values. Copies copy the values as `std::any` does, so a `shared_ptr` among them is shared.
class GenericParameters
{
public:
    GenericParameters() = default;
    explicit GenericParameters(OrderedMap<std::string, std::any> parameters) : _values(std::move(parameters)) {}

    /// A new empty bag each time.
    static GenericParameters NullObject() { return {}; }

    GenericParameters GetParametersClone() const { return *this; }

    void AddParameter(std::string key, std::any value) { _values.Set(std::move(key), std::move(value)); }

    std::any TryGetParamterValue(std::string_view key, std::any defaultValue = {}) const
    {
        const std::any* value = key.empty() ? nullptr : _values.Find(key);
        return value ? *value : defaultValue;
    }

    /// The other bag's values win.
    void UpdateParameters(const GenericParameters& parameters)
    {
        for (const auto& [key, value] : parameters._values)
            _values.Set(key, value);
    }

private:
    OrderedMap<std::string, std::any> _values;
};

}
