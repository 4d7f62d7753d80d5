#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// A hash map of texts that keeps its keys in the order in which they were first set.
class StringStringDictionary
{
public:
    /// Null when the key is absent.
    const std::string* Find(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Clear();
    const std::vector<std::string>& Keys() const { return _keys; }

    /// The saved form is two parallel arrays. Arrays of different lengths leave the map as it was.
    void Fields(JsonFields& field);

private:
    std::unordered_map<std::string, std::string> _values;
    std::vector<std::string> _keys;
};

}
