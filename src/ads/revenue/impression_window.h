#pragma once

#include "runtime/date_time.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The recent paid impressions, oldest first, and their binary form: a 32-bit count, and then for each its micros and
/// its time in 64 bits and a flag in one byte, all little-endian.

namespace Tumbletile::ImpressionWindow
{

struct EventData
{
    std::int64_t microDollars;
    /// An instant, in UTC; stored marked as a local time, as earlier versions stored theirs.
    DateTime recordedTime;
    /// It was an interstitial.
    bool countsAsEvent;

    bool operator==(const EventData&) const = default;
};

std::string Encode(const std::vector<EventData>& events);
/// Throws an `Exception` for bytes that are short or corrupt.
std::vector<EventData> Decode(std::string_view bytes);

}
