#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Writes the values of a level record: numbers of four bytes, the least significant first, and texts after their
/// length.
class KrlBinaryWriter
{
public:
    void WriteInt32(std::int32_t value);
    void WriteSingle(float value);
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes) { _bytes += bytes; }

    /// The number of items, and then each as `writeItem(writer, item)` writes it.
    template <class Items, class WriteItem>
    void WriteList(const Items& items, WriteItem writeItem)
    {
        WriteInt32(static_cast<std::int32_t>(items.size()));
        for (const auto& item : items)
            writeItem(*this, item);
    }

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}
