/*
 * Carries a record to and from a JSON object by letting the record list its fields to a
 * JsonFields. The same list serves both ways: Visit stores each field in _written when there is no
 * source, and otherwise looks up the member and reads it. Errors gain one path step at each level
 * they pass on their way out.
 */
#include "runtime/json_fields.h"

#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// A converter may throw any kind of error.
JsonException AsJsonException(const Exception& error)
{
    const auto* jsonError = dynamic_cast<const JsonException*>(&error);
    // A JsonException keeps the path gathered so far; another error contributes its message alone.
    return jsonError ? *jsonError : JsonException(error.Message());
}

}

Json JsonFields::WriteRecord(const void* record, Lister list)
{
    JsonFields fields;
    fields._written = Json::Object();
    // The lister takes a mutable record because it also serves reading. Here the fields are only
    // read, through pointers to const.
    list(const_cast<void*>(record), fields);
    return std::move(fields._written);
}

void JsonFields::ReadRecord(const Json& json, void* record, Lister list, JsonMode mode)
{
    if (json.IsNull() && mode != JsonMode::Strict)
    {
        return;
    }
    // Asked for before any field is visited, so that a value that is no object fails even for a
    // record without fields.
    const auto& members = json.Members();
    JsonFields fields;
    fields._source = &json;
    fields._mode = mode;
    list(record, fields);
    for (const JsonMember& member : members)
    {
        // Members are told apart by address, which holds because the source stays unchanged during
        // the reading.
        if (mode == JsonMode::Strict && std::ranges::find(fields._visited, &member) == fields._visited.end())
        {
            throw JsonException("is not a known field", member.name);
        }
    }
}

void JsonFields::ReadMember(std::string_view name, const Json& json, void* value, Reader read, JsonMode mode)
{
    try
    {
        read(json, value, mode);
    }
    catch (const Exception& error)
    {
        throw AsJsonException(error).Within(name);
    }
}

void JsonFields::ReadItem(std::size_t index, const Json& json, void* value, Reader read, JsonMode mode)
{
    ReadMember("[" + std::to_string(index) + "]", json, value, read, mode);
}

void JsonFields::Visit(std::string_view name, void* value, Writer write, Reader read)
{
    if (!IsReading())
    {
        _written.Set(name, write(value));
    }
    else if (const JsonMember* member = FindMember(name))
    {
        _visited.push_back(member);
        ReadMember(name, member->value, value, read, _mode);
    }
}

void JsonFields::Require(std::string_view name) const
{
    if (IsReading() && !FindMember(name))
    {
        throw JsonException("is missing", std::string(name));
    }
}

const JsonMember* JsonFields::FindMember(std::string_view name) const
{
    const auto& members = _source->Members();
    auto found = std::ranges::find(members, name, &JsonMember::name);
    // An exact match anywhere wins over one in another case, even an earlier one.
    if (found == members.end() && _mode == JsonMode::Lenient)
    {
        found = std::ranges::find_if(members, [&](const JsonMember& member) {
            return member.name.size() == name.size() && Strings::EqualsIgnoreCase(member.name, name);
        });
    }
    return found == members.end() ? nullptr : &*found;
}

}
