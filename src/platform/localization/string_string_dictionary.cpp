/*
 * Keeps the values in a hash map and the key order in a separate list. Both hold the same keys, so
 * they must change together.
 */
#include "platform/localization/string_string_dictionary.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

const std::string* StringStringDictionary::Find(const std::string& key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

void StringStringDictionary::Set(const std::string& key, std::string value)
{
    // The flag is true only for a new key, so overwriting a value keeps the key's place and adds
    // no duplicate.
    if (_values.insert_or_assign(key, std::move(value)).second)
        _keys.push_back(key);
}

void StringStringDictionary::Clear()
{
    _values.clear();
    _keys.clear();
}

void StringStringDictionary::Fields(JsonFields& field)
{
    std::vector<std::string> held;
    for (const std::string& key : _keys)
        held.push_back(_values.at(key));

    // The copies are compared with the originals afterwards, so the map is rebuilt only if field
    // changed them.
    std::vector<std::string> keys = _keys;
    std::vector<std::string> values = held;
    field("m_keys", keys);
    field("m_values", values);
    if (keys.size() != values.size() || (keys == _keys && values == held))
        return;

    Clear();
    for (std::size_t index = 0; index < keys.size(); ++index)
        Set(keys[index], values[index]);
}

}
