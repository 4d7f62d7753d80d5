/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a stream, give it to a
 * guard that ends it on return or throw, and share one loop that calls zlib until it reports the
 * end of the stream.
 */
#include "runtime/gzip.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <zlib.h>

#include <array>
#include <memory>

namespace Tumbletile::Gzip
{

namespace
{

/// The largest window, with a gzip header and trailer.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Feeds all of the input through `step`, which is deflate or inflate.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, std::size_t maxSize)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that is cut short leaves inflate unable to progress, which it reports as
        // Z_BUF_ERROR without a message; hence the fallback text.
        if (status != Z_OK && status != Z_STREAM_END)
        {
            throw InvalidDataException(Format("Bad gzip data: {0}.", stream.msg ? stream.msg : "it ends too early"));
        }
        // What is left in avail_out was not written, so a partly filled chunk adds only its used
        // part.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checking after each chunk keeps the excess held in memory to one chunk at most.
        if (output.size() > maxSize)
        {
            throw InvalidDataException(Format("The gzip data unpacks to more than {0} bytes.", maxSize));
        }
    }
    return output;
}

}

std::string Compress(std::string_view bytes)
{
    z_stream stream = {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamCloser closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Decompress(std::string_view packed, std::size_t maxSize)
{
    z_stream stream = {};
    inflateInit2(&stream, GzipWindowBits);
    const StreamCloser closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed, maxSize);
}

}
