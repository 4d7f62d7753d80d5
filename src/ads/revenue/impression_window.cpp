/*
 * Turns a list of impressions into bytes and back with shifts, so the result does not depend on
 * the machine's byte order. Encode appends to one string, and Decode consumes a view from its
 * front, so both must handle the fields in the same order and sizes.
 */
#include "ads/revenue/impression_window.h"

#include "runtime/exception.h"

namespace Tumbletile::ImpressionWindow
{

namespace
{

constexpr std::size_t CountSize = 4;
constexpr std::size_t NumberSize = 8;
// 2 * 8 + 1 = 17 bytes.
constexpr std::size_t RecordSize = 2 * NumberSize + 1;

void Append(std::string& bytes, std::uint64_t value, std::size_t size)
{
    // 300 in four bytes becomes 2C 01 00 00.
    for (std::size_t index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

std::int64_t Take(std::string_view& bytes, std::size_t size)
{
    if (bytes.size() < size)
        throw EndOfStreamException("The impressions end in the middle of a value");
    std::uint64_t value = 0;
    // Where char is signed, a byte of 80 or more would set all the higher bits without the cast to
    // unsigned char.
    for (std::size_t index = 0; index < size; ++index)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    bytes.remove_prefix(size);
    return static_cast<std::int64_t>(value);
}

}

std::string Encode(const std::vector<EventData>& events)
{
    std::string bytes;
    Append(bytes, events.size(), CountSize);
    for (const EventData& event : events)
    {
        Append(bytes, static_cast<std::uint64_t>(event.microDollars), NumberSize);
        Append(bytes, static_cast<std::uint64_t>(event.recordedTime.ToLocalBinary()), NumberSize);
        Append(bytes, event.countsAsEvent, 1);
    }
    return bytes;
}

std::vector<EventData> Decode(std::string_view bytes)
{
    // A negative count reads as a huge one.
    const auto count = static_cast<std::size_t>(Take(bytes, CountSize));
    // With 40 bytes left, 40 / 17 = 2 records fit, so a count of 3 throws before any record is
    // read.
    if (count > bytes.size() / RecordSize)
        throw InvalidDataException("There are fewer impressions than their count says");

    std::vector<EventData> events;
    while (events.size() < count)
    {
        // Braced initializers run from left to right, so these calls take the fields in their
        // stored order.
        events.push_back({
            .microDollars = Take(bytes, NumberSize),
            .recordedTime = DateTime::InstantFromBinary(Take(bytes, NumberSize)),
            .countsAsEvent = Take(bytes, 1) != 0,
        });
    }
    return events;
}

}
