/*
 * Builds challenge reports and hands each analytics call to the controller as a closure, so that
 * the controller decides whether it runs. The closures own their strings and reports, moved in,
 * and so don't depend on the caller's data.
 */
#include "events/challenge_analytics_gate.h"

#include "analytics/api/dez_analytics_controller.h"
#include "engine/storage/prefs.h"
#include "runtime/format.h"

namespace Tumbletile::ChallengeAnalyticsGate
{

// The period's id is read from the preferences at the time of the call, so it must be stored under
// the state key before the report is built.
Analytics::ChallengeReport ReportOf(const std::string& stateKey, std::string challengeName, int attempt,
                                    std::string state)
{
    return {.periodId = Prefs::GetString(stateKey),
            .attemptNumber = ToText(attempt),
            .challengeName = std::move(challengeName),
            .stateUserProperty = stateKey,
            .state = std::move(state)};
}

void SendState(std::string stateUserProperty, std::string state)
{
    DEZAnalyticsController::SendEvent([stateUserProperty = std::move(stateUserProperty), state = std::move(state)] {
        Analytics::SetChallengeState(stateUserProperty, state);
    });
}

void SendStart(Analytics::ChallengeReport challenge)
{
    DEZAnalyticsController::SendEvent(
        [challenge = std::move(challenge)] { Analytics::SendChallengeStartEvent(challenge); });
}

void SendEnd(Analytics::ChallengeReport challenge, Analytics::ChallengeOutcome outcome)
{
    DEZAnalyticsController::SendEvent([challenge = std::move(challenge), outcome = std::move(outcome)] {
        Analytics::SendChallengeEndEvent(challenge, outcome);
    });
}

}
