/*
 * Tells from a request's schedule and start time whether its next simulated answer has come, and
 * binds the request's members to their stored names.
 */
#include "metagame/community/request.h"

#include "metagame/storage/stored_json.h"

namespace Tumbletile::LiveRequestsSystem
{

bool Request::IsResponseDue(DateTime now) const
{
    // The count is also the index of the next answer. With {30, 90} and a count of 1, that answer
    // is due from second 90; at 2 the schedule is used up.
    return ValidatedBotResponsesCount < std::ssize(BotResponsesInSecondsSinceStart) &&
           BotResponsesInSecondsSinceStart.at(ValidatedBotResponsesCount) <= SecondsSinceStart(now);
}

std::int64_t Request::SecondsSinceStart(DateTime now) const
{
    return (now - StartDateTime).Ticks() / TimeSpan::TicksPerSecond;
}

void Request::Fields(JsonFields& field)
{
    field("IsActive", IsActive);
    field("Name", Name);
    TicksField(field, "StartDateTimeTicks", StartDateTime);
    TicksField(field, "EndDateTimeTicks", EndDateTime);
    field("BotResponsesInSecondsSinceStart", BotResponsesInSecondsSinceStart);
    field("ValidatedResponsesCount", ValidatedBotResponsesCount);
    field("UserResponded", UserResponded);
    field("ForceUpdate", ForceUpdate);
}

}
