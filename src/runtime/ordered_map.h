#pragma once

#include "runtime/exception.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Tumbletile
{

/// A map that keeps its entries in the order in which their keys were first added. It searches from the front, so it
/// suits tens or hundreds of entries. As with a vector, adding or removing invalidates references and iterators.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
        {
            Set(key, value);
        }
    }

    /// Null when the key is absent.
    template <class K = Key>
    const Value* Find(const K& key) const
    {
        auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    template <class K = Key>
    Value* Find(const K& key)
    {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    /// Adds the entry, or replaces the value where it stands.
    Value& Set(Key key, Value value)
    {
        if (Value* present = Find(key))
        {
            return *present = std::move(value);
        }
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Leaves a present key alone and returns false.
    bool TryAdd(Key key, Value value)
    {
        if (contains(key))
        {
            return false;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// Throws ArgumentException when the key is present.
    void Add(Key key, Value value)
    {
        if (!TryAdd(std::move(key), std::move(value)))
        {
            throw ArgumentException("An item with the same key has already been added.");
        }
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : _entries)
        {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : _entries)
        {
            values.push_back(entry.second);
        }
        return values;
    }

    // The rest is spelled as in the standard maps, so that generic code serves both.

    Value& operator[](const Key& key)
    {
        Value* present = Find(key);
        return present ? *present : _entries.emplace_back(key, Value()).second;
    }

    /// Throws KeyNotFoundException.
    template <class K = Key>
    const Value& at(const K& key) const
    {
        if (const Value* present = Find(key))
        {
            return *present;
        }
        throw KeyNotFoundException("The given key was not present in the map.");
    }

    template <class K = Key>
    Value& at(const K& key)
    {
        return const_cast<Value&>(std::as_const(*this).at(key));
    }

    template <class K = Key>
    const_iterator find(const K& key) const
    {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }

    template <class K = Key>
    iterator find(const K& key)
    {
        return begin() + (std::as_const(*this).find(key) - _entries.cbegin());
    }

    template <class K = Key>
    bool contains(const K& key) const
    {
        return find(key) != end();
    }

    std::size_t erase(const Key& key)
    {
        auto entry = find(key);
        if (entry == end())
        {
            return 0;
        }
        _entries.erase(entry);
        return 1;
    }

    iterator erase(const_iterator entry) { return _entries.erase(entry); }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}
