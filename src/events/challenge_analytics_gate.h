#pragma once

#include "analytics/api/challenge_events.h"

/// The events' challenge reports, sent through the meta-game's sampling gate.
namespace Tumbletile::ChallengeAnalyticsGate
{

void SendState(std::string stateUserProperty, std::string state);
void SendStart(Analytics::ChallengeReport challenge);
void SendEnd(Analytics::ChallengeReport challenge, Analytics::ChallengeOutcome outcome);

}
