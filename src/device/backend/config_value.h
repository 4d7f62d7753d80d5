#pragma once

#include "runtime/enum_names.h"
#include "runtime/json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbletile::Device
{

/// The layer that a remote value comes from. `StaticValue` is the empty answer for an unknown key.
enum class ValueSource
{
    StaticValue,
    RemoteValue,
    DefaultValue,
};
TUMBLETILE_ENUM_NAMES(ValueSource, StaticValue, RemoteValue, DefaultValue);

/// One value of the remote configuration. It is a text; an empty one converts to false or zero, and one that does not
/// convert throws `FormatException`.
struct ConfigValue
{
    std::string text = {};
    ValueSource source = ValueSource::StaticValue;

    /// How a value is written in a file: a string stands for itself, and anything else for its JSON text.
    static std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.ToString(); }

    bool BooleanValue() const;
    const std::string& StringValue() const { return text; }
    std::int64_t LongValue() const;
    double DoubleValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

}
