/*
 * Parses JSON text by feeding the events of nlohmann's SAX parser to a JsonBuilder. Arrays and
 * objects still being read sit on the stack _open; Put hands each finished value to the innermost
 * of them, or makes it the root when the stack is empty. Closing a container pops it and puts it
 * into its parent in the same way. Malformed text and too deep nesting leave as a JsonException
 * thrown from within the events.
 */
#include "runtime/json.h"

#include "runtime/format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

namespace Tumbletile
{

/// Builds a Json from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t
{
public:
    Json TakeResult() { return std::move(_root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Keeps the digits of the text and drops the converted double, so 1.50 stays 1.50. Whole
    // numbers too large for 64 bits arrive here too.
    bool number_float(number_float_t, const string_t& text) override
    {
        // The parser hands the digits over with the decimal mark of the C locale.
        std::string digits = text;
        std::ranges::replace(digits, ',', '.');
        return Put(Json(JsonKind::Number, std::move(digits)));
    }

    bool key(string_t& name) override
    {
        Container& object = _open.back();
        std::vector<JsonMember>& members = object.value._members;
        // Put finds the member again by this position. A repeated name gets its old position, so
        // the later value replaces the earlier one in place; a new name is stored with a null
        // until its value comes.
        object.currentMember = IndexOf(object, name);
        if (object.currentMember == members.size())
        {
            members.push_back({std::move(name), nullptr});
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string message = error.what();
        // The library's messages open with a tag in square brackets, which is cut off. Throwing
        // also ends the parse, so Parse need not look at the result of sax_parse.
        const std::size_t tagEnd = message.find("] ");
        throw JsonException(tagEnd == message.npos ? message : message.substr(tagEnd + 2));
    }

private:
    /// Most objects have a few members, which a look along them finds sooner than a table would.
    static constexpr std::size_t IndexedFrom = 16;

    struct Container
    {
        Json value;
        /// From `IndexedFrom` members on.
        std::unordered_map<std::string, std::size_t> memberIndices = {};
        std::size_t currentMember = 0;
    };

    /// The member's place, or the number of members for a new one; a new one is given its place in the index.
    static std::size_t IndexOf(Container& object, const std::string& name)
    {
        const std::vector<JsonMember>& members = object.value._members;
        if (members.size() < IndexedFrom)
        {
            const auto found = std::ranges::find(members, name, &JsonMember::name);
            return static_cast<std::size_t>(found - members.begin());
        }
        // The table is built once, when a name arrives and 16 members are already there.
        if (object.memberIndices.empty())
        {
            for (std::size_t index = 0; index < members.size(); ++index)
            {
                object.memberIndices.emplace(members[index].name, index);
            }
        }
        // A new name is entered with the position it is about to have: the 17th member gets 16.
        // The caller must therefore append it right away, or the table and the members no longer
        // agree.
        return object.memberIndices.try_emplace(name, members.size()).first->second;
    }

    bool Put(Json value)
    {
        if (_open.empty())
        {
            _root = std::move(value);
        }
        else if (Container& container = _open.back(); container.value.IsArray())
        {
            container.value.Add(std::move(value));
        }
        else
        {
            container.value._members[container.currentMember].value = std::move(value);
        }
        return true;
    }

    bool Open(Json value)
    {
        // The check comes before the push, so 64 containers may be open at once and the 65th is
        // refused.
        if (_open.size() >= Json::MaxDepth)
        {
            throw JsonException(Format("nested deeper than {0} levels", Json::MaxDepth));
        }
        _open.push_back({std::move(value)});
        return true;
    }

    bool Close()
    {
        // The value is taken out before the pop destroys its container, and the pop comes before
        // Put, which must see the parent on top.
        Json value = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(value));
    }

    Json _root;
    std::vector<Container> _open;
};

Json Json::Parse(std::string_view text)
{
    constexpr bool refuseTrailingText = true;
    constexpr bool skipComments = true;
    JsonBuilder builder;
    // With trailing text refused, "1 2" is an error and not the number 1.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, refuseTrailingText, skipComments);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const JsonException&)
    {
        return std::nullopt;
    }
}

}
