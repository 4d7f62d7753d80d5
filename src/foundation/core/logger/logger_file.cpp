/*
 * Writes one block of text per record to a log file, which starts out empty for each new logger.
 */
#include "foundation/core/logger/logger_file.h"

#include "engine/storage/data_folder.h"
#include "runtime/log.h"

namespace Tumbletile::Tarvella::Core::Logger
{

LoggerFile::LoggerFile(std::string fileName, bool includeCallStacks)
    : _fileName(std::move(fileName)), _includeCallStacks(includeCallStacks)
{
    Tumbletile::Log::Info("Initialising file logging to " + DataFolder::PathOf(_fileName));
    DataFolder::Write(_fileName, "");
}

void LoggerFile::Log(const LogInfo& info)
{
    std::string text = info.message + "\n";
    if (_includeCallStacks && !info.callstack.empty())
    {
        // Message "a" with frames f and g becomes the lines a, f, g and a blank one; without
        // frames only a is written.
        for (const auto& frame : info.callstack)
            text += frame.formattedMethodNameWithFileName + "\n";
        text += "\n";
    }
    DataFolder::Append(_fileName, text, std::numeric_limits<std::size_t>::max());
}

}
