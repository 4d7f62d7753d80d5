#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// One typed value of an analytics event. A provider may rewrite its name and text for the providers after it.
struct Parameter
{
    Parameter(std::string id, std::optional<std::string> value) : id(std::move(id)), stringValue(std::move(value)) {}
    Parameter(std::string id, double value) : id(std::move(id)), doubleValue(value) {}

    template <std::integral Integer>
    Parameter(std::string id, Integer value) : id(std::move(id)), longValue(value)
    {
    }

    std::string id;
    std::optional<std::string> stringValue;
    std::optional<std::int64_t> longValue;
    std::optional<double> doubleValue;
};

using Parameters = std::vector<Parameter>;

}
