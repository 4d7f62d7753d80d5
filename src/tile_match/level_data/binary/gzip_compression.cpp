/*
 * Wraps a payload as a byte count and a gzip stream and checks that count when unwrapping, while
 * the two text functions carry the stream alone, so the two forms are not interchangeable.
 */
#include "tile_match/level_data/binary/gzip_compression.h"

#include "foundation/logging/debug.h"
#include "runtime/gzip.h"
#include "runtime/jobs.h"
#include "tile_match/level_data/binary/krl_binary_reader.h"
#include "tile_match/level_data/binary/krl_binary_writer.h"

namespace Tumbletile
{

std::string GZipCompression::Compress(std::string_view payload)
{
    KrlBinaryWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(payload.size()));
    writer.WriteBytes(Gzip::Compress(payload));
    return writer.Bytes();
}

std::string GZipCompression::Decompress(std::string_view wrapped)
{
    if (wrapped.empty())
        return {};
    const std::int32_t length = KrlBinaryReader(wrapped).ReadInt32();
    // ReadInt32 has thrown by now if fewer than four bytes came, so this substr starts within the
    // data.
    std::string payload = Gzip::Decompress(wrapped.substr(sizeof length), MaxPayloadSize);
    if (length < 0 || length > std::ssize(payload))
        throw InvalidDataException(Format("The gzip data holds {0} bytes, not {1}.", payload.size(), length));
    // Drops bytes beyond the announced length; a payload shorter than announced was refused above.
    payload.resize(length);
    return payload;
}

Task<std::string> GZipCompression::DecompressAsync(std::string wrapped)
{
    // The lambda owns the bytes, because the job may still run after this function has returned.
    return Jobs::Run([wrapped = std::move(wrapped)] { return Decompress(wrapped); });
}

std::string GZipCompression::CompressFromString(std::string_view text)
{
    std::string packed = Gzip::Compress(text);
    Debug::Log(ToText(packed.size()));
    return packed;
}

std::string GZipCompression::DecompressToString(std::string_view packed)
{
    return Gzip::Decompress(packed, MaxPayloadSize);
}

}
