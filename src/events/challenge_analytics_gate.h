#pragma once

#include "analytics/api/challenge_events.h"

/// The events' challenge reports, sent through the meta-game's sampling gate.
namespace Tumbletile::ChallengeAnalyticsGate
{

/// The report of an event that stores its period's id under its state key, which also names the user property.
Analytics::ChallengeReport ReportOf(const std::string& stateKey, std::string challengeName, int attempt,
                                    std::string state);

void SendState(std::string stateUserProperty, std::string state);
void SendStart(Analytics::ChallengeReport challenge);
void SendEnd(Analytics::ChallengeReport challenge, Analytics::ChallengeOutcome outcome);

}
