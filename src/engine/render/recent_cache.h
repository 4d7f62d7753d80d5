#pragma once

#include <string>
#include <unordered_map>
#include <utility>

namespace Tumbletile
{

/// Remembers the values that were asked for lately: at least `capacity` of them, and at most twice as many.
template <class Value, class Key = std::string, class Hash = std::hash<Key>>
class RecentCache
{
public:
    explicit RecentCache(std::size_t capacity) : _capacity(capacity) {}

    /// Calls `make` for a key that it does not know. `make` may use the cache too.
    template <class Make>
    Value Get(const Key& key, Make make)
    {
        if (const auto recent = _recent.find(key); recent != _recent.end())
            return recent->second;

        const auto older = _older.find(key);
        Value value = older != _older.end() ? older->second : make();
        if (_recent.size() >= _capacity)
            _older = std::exchange(_recent, {});
        _recent.emplace(key, value);
        return value;
    }

    void Clear()
    {
        _recent.clear();
        _older.clear();
    }

private:
    std::size_t _capacity;
    std::unordered_map<Key, Value, Hash> _recent;
    std::unordered_map<Key, Value, Hash> _older;
};

}
