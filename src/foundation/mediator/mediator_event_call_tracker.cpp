/*
 * Turns a bus's subscriptions and history into text reports. Each report fetches fresh rows
 * through `GetUpdatedData`, one for each type that has a handler now, so a type that was raised
 * but has lost its handlers is absent.
 */
#include "foundation/mediator/mediator_event_call_tracker.h"

#include "foundation/mediator/mediator.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

std::string MediatorEventCallTracker::GetAllMethods() const
{
    std::string report;
    // A type never raised gives a red line ending in "Called: 0 time(s)"; any other count is
    // green.
    for (const auto& [name, count] : GetUpdatedData())
        report +=
            Format("<color={0}>Event: {1} - Called: {2} time(s)</color>\n", count != 0 ? "green" : "red", name, count);
    return report;
}

std::string MediatorEventCallTracker::GetCalledMethods() const
{
    std::string report;
    for (const auto& [name, count] : GetUpdatedData())
    {
        if (count != 0)
            report += Format("Name: {0}, invoked: {1} times.\n", name, count);
    }
    return report;
}

std::string MediatorEventCallTracker::GetNotCalledMethods() const
{
    std::string report;
    for (const auto& [name, count] : GetUpdatedData())
    {
        if (count == 0)
            report += "Name: " + name + "\n";
    }
    return report;
}

std::vector<MediatorEventCallTracker::Calls> MediatorEventCallTracker::GetUpdatedData() const
{
    std::vector<Calls> calls;
    // `Raise` records a message after its handlers have run, so a report made inside a handler
    // does not yet count that message.
    for (const std::type_info* type : _mediator->SubscribedTypes())
        calls.push_back({Strings::Replace(TypeName(*type), "Skarvet", ""), _mediator->History().CountOf(*type)});
    return calls;
}

}
