/*
 * Turns each message for the system log into a journal entry with its priority, tag and text.
 */
#include "device/journal.h"
#include "device/native/system_log.h"

namespace Tumbletile::Device
{

namespace
{

class LocalSystemLog : public SystemLog
{
public:
    void Write(LogPriority priority, std::string_view tag, std::string_view message) override
    {
        Json entry = Json::Object();
        // Stored by name, so the entry does not depend on the enum's numbering.
        entry.Set("priority", EnumName(priority));
        entry.Set("tag", std::string(tag));
        entry.Set("message", std::string(message));
        Journal::Write("system_log", entry);
    }
};

}

std::unique_ptr<SystemLog> SystemLog::MakeLocal()
{
    return std::make_unique<LocalSystemLog>();
}

}
