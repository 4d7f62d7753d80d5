/*
 * Reads the device's journals back as filtered lists in the journal's own order; when no entry
 * matches, the list is empty.
 */
#include "support/game_journals.h"

#include "device/journal.h"

namespace Tumbletile
{

std::vector<Json> SentEvents(std::string_view event, std::string_view service)
{
    std::vector<Json> sent;
    for (const Json& entry : Device::Journal::Read("analytics"))
    {
        if (entry["service"].AsString() == service && entry["event"].AsString() == event)
            sent.push_back(entry["params"]);
    }
    return sent;
}

std::vector<std::string> CrashReports(std::string_view kind, std::string_view name)
{
    std::vector<std::string> texts;
    for (const Json& entry : Device::Journal::Read("crash_reports"))
    {
        // Both have to be equal as whole strings, so a part of a name finds nothing.
        if (entry["kind"].AsString() == kind && entry["name"].AsString() == name)
            texts.push_back(entry["text"].AsString());
    }
    return texts;
}

}
