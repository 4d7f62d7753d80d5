#include "metagame/storage/stored_json.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"

namespace Tumbletile
{

void ReportUnreadableRecord(std::string_view key, std::exception_ptr error)
{
    const std::string message = Format("The stored record \"{0}\" cannot be read, and counts as absent.", key);
    Debug::LogHandledException(HandledException(error, message));
}

void TicksField(JsonFields& field, std::string_view name, std::int64_t& ticks)
{
    field(name, ticks);
    if (field.IsReading() && (ticks < 0 || ticks > DateTime::MaxTicks))
        throw JsonException("is not a date", std::string(name));
}

void TicksField(JsonFields& field, std::string_view name, DateTime& date)
{
    std::int64_t ticks = date.Ticks();
    TicksField(field, name, ticks);
    if (field.IsReading())
        date = DateTime(ticks);
}

}
