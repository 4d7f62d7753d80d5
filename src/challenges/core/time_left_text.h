#pragma once

#include "runtime/time_span.h"

#include <cstdint>
#include <optional>
#include <string>
/// The countdowns of challenges, in the player's language.
namespace Tumbletile::TimeLeftText
{

/// "1d 3h", "3h 5m" or "0m 9s"; "Ended" from zero down.
std::string TwoUnits(TimeSpan time);

/// The same, but the last minute already reads "Ended".
std::string UntilLastMinute(TimeSpan time);

/// "2d", "3h", "5m" or "9s".
std::string OneUnit(TimeSpan time);

std::string Offline();

/// Tells when a countdown's text must be written anew: the texts above change only when the whole second of the time
/// left turns over, when it runs out, or when the language changes.
class Countdown
{
public:
    /// True the first time, and whenever the text for `left` may differ from the last one written; `also` is what
    /// else the text depends on.
    bool Turns(TimeSpan left, int also = 0);

private:
    struct Shown
    {
        std::int64_t seconds;
        int language;
        int also;

        bool operator==(const Shown&) const = default;
    };

    std::optional<Shown> _shown;
};

}
