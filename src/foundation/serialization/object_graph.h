#pragma once

#include "runtime/exception.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tumbletile
{

/// The data is no well-formed object graph, or not one of the expected records.
class SerializationException : public Exception
{
public:
    using Exception::Exception;
};

/// Records and arrays that refer to each other by id, and their form in the published binary format MS-NRBF.
struct ObjectGraph
{
    struct Reference
    {
        std::int32_t id;
    };

    using Value = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string, Reference>;

    struct Node
    {
        /// Empty for an array, whose values have no names.
        std::string className = {};
        std::vector<std::string> memberNames = {};
        std::vector<Value> values = {};
    };

    std::int32_t rootId = 1;
    std::map<std::int32_t, Node> nodes;

    std::vector<std::uint8_t> ToBytes() const;

    /// Reads the kinds of record that `ToBytes` writes. Anything else throws `SerializationException`.
    static ObjectGraph FromBytes(std::span<const std::uint8_t> bytes);
};

}
