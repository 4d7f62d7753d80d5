/*
 * Turns levels of both kinds into packed entries and back. Packing writes a binary record and
 * compresses it; unpacking reverses the two steps, either at once or as a task. The two templates
 * hold the shared steps, and each public function supplies the writer or reader of its kind of
 * level.
 */
#include "tile_match/level_data/remote/rc_level_compression_decompression.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "tile_match/level_data/binary/gzip_compression.h"
#include "tile_match/level_data/binary/layered_level_record.h"
#include "tile_match/level_data/binary/level_2d_record.h"
#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/level_data.h"

namespace Tumbletile
{

namespace RcLevelCompressionDecompression
{

namespace
{

using namespace Level2DBinaryWriterReaderExtensions;
using namespace LevelBinaryWriterReaderExtensions;

template <class T>
RcLevel Pack(int number, const T& level, void (*write)(KrlBinaryWriter&, const T&))
{
    KrlBinaryWriter writer;
    write(writer, level);
    return {.i = number, .c = GZipCompression::Compress(writer.Bytes())};
}

// Only the reading of the record is guarded. Callers decompress while they build the argument,
// before the try block is entered, so an error in the gzip data reaches their own caller.
template <class T>
std::shared_ptr<T> ReadRecord(const std::string& record, T (*read)(KrlBinaryReader&))
{
    try
    {
        KrlBinaryReader reader(record);
        return std::make_shared<T>(read(reader));
    }
    catch (const Exception&)
    {
        FirebaseCrashlytics::Instance().LogExceptionAsync(std::current_exception()).Forget();
        return nullptr;
    }
}

}

RcLevel CompressLevel2D(const LevelData& level)
{
    return Pack(level.levelNumber, level, WriteLevel2D);
}

std::shared_ptr<LevelData> DecompressLevel2D(const RcLevel& entry)
{
    return ReadRecord(GZipCompression::Decompress(entry.c), ReadLevel2D);
}

// The entry is taken by value because the coroutine may outlive the caller's object while it is
// suspended.
Task<std::shared_ptr<LevelData>> DecompressLevel2DAsync(RcLevel entry)
{
    co_return ReadRecord(co_await GZipCompression::DecompressAsync(std::move(entry.c)), ReadLevel2D);
}

RcLevel CompressLevel(const Level& level)
{
    // The entry's number is the level's `globalLevelIndex` here, whereas a pile level uses its
    // `levelNumber`.
    return Pack(level.globalLevelIndex, level, WriteLevel);
}

std::shared_ptr<Level> DecompressLevel(const RcLevel& entry)
{
    return ReadRecord(GZipCompression::Decompress(entry.c), ReadLevel);
}

Task<std::shared_ptr<Level>> DecompressLevelAsync(RcLevel entry)
{
    co_return ReadRecord(co_await GZipCompression::DecompressAsync(std::move(entry.c)), ReadLevel);
}

}

}
