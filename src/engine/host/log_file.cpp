#include "engine/host/log_file.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/storage_exception.h"
#include "runtime/date_time.h"

namespace Tumbletile
{
namespace
{

constexpr std::size_t MaxBytes = 1024 * 1024;

std::string_view TagOf(LogLevel level)
{
    constexpr std::string_view Tags[] = {" info: ", " warning: ", " assert: ", " error: ", " exception: "};
    return Tags[static_cast<int>(level)];
}

void WriteLine(LogLevel level, std::string_view message)
{
    std::string line = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
    line.append(TagOf(level)).append(message).append("\n");
    try
    {
        DataFolder::Append("game.log", line, MaxBytes);
    }
    catch (const StorageException&)
    {
        // There is nowhere to report that the log cannot be written, and the game can do without it.
    }
}

}

LogFile::LogFile() : _listener(Log::AddListener(WriteLine)) {}

LogFile::~LogFile()
{
    Log::RemoveListener(_listener);
}

}
