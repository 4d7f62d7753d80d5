#pragma once

#include "runtime/date_time.h"

#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

namespace LiveRequestsSystem
{

/// One request for lives, of a simulated player or of the real one.
struct Request
{
    /// Set by the first update at or after the start.
    bool IsActive = false;
    std::string Name = {};
    DateTime StartDateTime = {};
    DateTime EndDateTime = {};

    /// When simulated players answer, in ascending order, and how many of them have.
    std::vector<int> BotResponsesInSecondsSinceStart = {};
    int ValidatedBotResponsesCount = 0;
    bool UserResponded = false;

    /// The next update announces it even if nothing else has changed.
    bool ForceUpdate = false;

    int GetTheNumberOfResponses() const { return ValidatedBotResponsesCount + (UserResponded ? 1 : 0); }

    /// Whether the next answer of the schedule has come by `now`.
    bool IsResponseDue(DateTime now) const;

    /// Whole seconds; negative before the start.
    std::int64_t SecondsSinceStart(DateTime now) const;

    bool operator==(const Request&) const = default;

    /// The stored form.
    void Fields(JsonFields& field);
};

}

/// The controller and its views share each request.
using LiveRequest = std::shared_ptr<LiveRequestsSystem::Request>;

}
