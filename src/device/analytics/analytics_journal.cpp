/*
 * Turns analytics events and properties into JSON objects for the journal, each marked with its
 * service so that several can share one journal.
 */
#include "device/analytics/analytics_journal.h"

#include "device/journal.h"
#include "device/settings.h"

namespace Tumbletile::Device::AnalyticsJournal
{

void WriteEvent(std::string_view service, std::string_view event, const EventParameters& parameters)
{
    // The key is built from the service name, such as `firebase_fails`. The check comes before the
    // write, so a refused event leaves no line.
    if (Settings::IsOn(std::string(service) + "_fails"))
        throw InvalidOperationException(Format("The {0} service refused the event {1}", service, event));

    Json values = Json::Object();
    for (const auto& [name, value] : parameters)
        values.Set(name, std::visit([](const auto& held) { return Json(held); }, value));
    Journal::Write("analytics", Json::Object({{"service", service}, {"event", event}, {"params", values}}));
}

void WriteProperty(std::string_view service, std::string_view name, const Json& value)
{
    Journal::Write("analytics_properties", Json::Object({{"service", service}, {"name", name}, {"value", value}}));
}

}
