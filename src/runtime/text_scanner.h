#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Takes the parts of a date or a duration from the front of a text. A part that is not there marks the whole
/// reading as failed, so that a parser need check only once, at its end.
class TextScanner
{
public:
    explicit TextScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    bool AtDigit() const;

    /// Whether every required part was there and nothing is left.
    bool Succeeded() const { return !_hasFailed && AtEnd(); }
    void Require(bool condition);

    /// Steps over the text if it comes next, in any case.
    bool Accept(std::string_view text);
    void Expect(std::string_view text);

    /// The index of the name that comes next.
    std::optional<int> AcceptName(std::span<const std::string> names);

    /// At most nine digits.
    int Number(int minDigits, int maxDigits);

    /// The digits after a point, as ticks. Digits beyond the seventh are dropped.
    std::int64_t FractionTicks();

private:
    std::string_view _rest;
    bool _hasFailed = false;
};

}
