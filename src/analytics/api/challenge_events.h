#pragma once

#include "analytics/api/analytic_strings.h"
#include "analytics/api/parameter.h"

/// The timed challenges. Both events first set the challenge's state property, and need the data hub.
namespace Tumbletile::Analytics
{

struct ChallengeReport
{
    std::string periodId;
    std::string attemptNumber;
    std::string challengeName;
    std::string stateUserProperty;
    std::string state;
    Parameters extraParameters = {};
};

struct ChallengeOutcome
{
    std::string result;
    std::string resultExtra;
    std::string endReason;
};

void SendChallengeStartEvent(const ChallengeReport& challenge);
void SendChallengeEndEvent(const ChallengeReport& challenge, const ChallengeOutcome& outcome);
void SetChallengeState(const std::string& stateUserProperty, const std::string& state);

}
