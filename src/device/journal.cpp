/*
 * Appends JSON values as lines to a size-limited file for each name, and reads them back in order.
 */
#include "device/journal.h"

#include "engine/storage/data_folder.h"
#include "runtime/log.h"

#include <atomic>
#include <sstream>

namespace Tumbletile::Device::Journal
{
namespace
{

std::string FileName(std::string_view name)
{
    return "journal/" + std::string(name) + ".jsonl";
}

}

void Write(std::string_view name, const Json& entry)
{
    static std::atomic<bool> hasFailed = false;
    try
    {
        DataFolder::Append(FileName(name), entry.ToString() + "\n", MaxBytes);
    }
    catch (const StorageException& error)
    {
        // The exchange lets just one caller see false, so threads that fail together still log a
        // single warning.
        if (!hasFailed.exchange(true))
            Log::Warning("The journal is incomplete. " + error.Message());
    }
}

std::vector<Json> Read(std::string_view name)
{
    std::vector<Json> entries;
    // The rotated file holds the older lines, so it is read first.
    for (const std::string& file : {FileName(name) + ".1", FileName(name)})
    {
        std::istringstream lines(DataFolder::Read(file).value_or(""));
        for (std::string line; std::getline(lines, line);)
        {
            // A line that does not parse is skipped, and the rest still count.
            if (auto entry = Json::TryParse(line))
                entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}
