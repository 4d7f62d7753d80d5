#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// Reads what `KrlBinaryWriter` wrote, from bytes that outlive it. It believes no length or count: it throws
/// `EndOfStreamException` when the data is too short for one, and `InvalidDataException` when one is malformed.
class KrlBinaryReader
{
public:
    explicit KrlBinaryReader(std::string_view bytes) : _rest(bytes) {}

    std::int32_t ReadInt32();
    float ReadSingle();
    std::string ReadString();
    std::string_view ReadBytes(std::size_t count);

    /// A number of items that follow, each of at least one byte.
    std::size_t ReadCount();

    /// A count, and then each item as `readItem(reader)` reads it.
    template <class ReadItem>
    auto ReadList(ReadItem readItem)
    {
        std::vector<decltype(readItem(*this))> items;
        for (std::size_t left = ReadCount(); left > 0; --left)
            items.push_back(readItem(*this));
        return items;
    }

private:
    void Require(std::size_t byteCount) const;

    std::string_view _rest;
};

}
