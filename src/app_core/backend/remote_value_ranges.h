#pragma once

#include "runtime/json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// The ranges that remote values must keep to, one rule to a key, kept beside the defaults (docs/foundation.md). The
/// remote configuration holds them and judges each value as it is activated.
class RemoteValueRanges
{
public:
    /// Gives the text that another key holds once it has been judged itself.
    using Reader = std::function<std::string(std::string_view key)>;

    RemoteValueRanges() = default;
    /// From an object of keys and rules. A rule that cannot be understood throws `JsonException`, naming its key.
    explicit RemoteValueRanges(const Json& rules);

    /// Merges in the rules of another file; a key's later rule replaces its earlier one.
    void Add(const RemoteValueRanges& other);

    std::vector<std::string> Keys() const;

    /// What in the text breaks the key's rule, or nothing when it keeps to it or no rule names it. A value that is no
    /// number where a range expects one is the reader's to refuse, and is no fault here.
    std::optional<std::string> Fault(std::string_view key, const std::string& text, const Reader& read) const;

private:
    struct Limit
    {
        std::string path;
        std::optional<std::pair<double, double>> number;
        /// Each text at the path must be one of those that this key holds at one of the paths `among`.
        std::optional<std::string> inKey;
        std::vector<std::string> among;
    };

    std::vector<std::pair<std::string, std::vector<Limit>>> _rules;
};

}
