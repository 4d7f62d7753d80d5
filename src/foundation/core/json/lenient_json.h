#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// The core library's own JSON, whose exact text is a wire format. Everything else uses `runtime/json.h`.
namespace Tumbletile::Tarvella::Core::Json
{

struct Member;
struct Value;
using List = std::vector<Value>;
using Map = std::vector<Member>;
using Variant = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                             std::string, List, Map>;

/// The reader gives neither unsigned nor single-precision numbers.
struct Value : Variant
{
    using Variant::Variant;
};

struct Member
{
    std::string key;
    Value value;
};

constexpr int MaxDepth = 256;

/// Reads one value and ignores the rest. Commas are optional, and a malformed piece reads as null. Throws
/// `FormatException` when the text breaks off right after a token, has a bad `\u` escape or nests too deep.
Value Deserialize(std::string_view text);

/// Compact, and in ASCII only.
std::string Serialize(const Value& value);

}
