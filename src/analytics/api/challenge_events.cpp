/*
 * Builds the start and end events of a challenge through one shared `Send`, so that both open with
 * the same four parameters. The end event adds its three outcome values, and the caller's extra
 * parameters come last in both.
 */
#include "analytics/api/challenge_events.h"

#include "analytics/api/analytics.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile::Analytics
{
namespace
{

void Send(const std::string& name, const ChallengeReport& challenge, const Parameters& outcome)
{
    // The level index is read from the data hub at the moment of sending, not from the report.
    Parameters parameters{
        {"level_index", ToText(DataManager::Get()->GlobalLevelIndex())},
        {"period_id", challenge.periodId},
        {"attempt_number", challenge.attemptNumber},
        {"challenge_name", challenge.challengeName},
    };
    std::ranges::copy(outcome, std::back_inserter(parameters));
    std::ranges::copy(challenge.extraParameters, std::back_inserter(parameters));
    // The state property is set before the event, so the event is sent with the new state already
    // in place.
    SetChallengeState(challenge.stateUserProperty, challenge.state);
    SendEvent("game", name, parameters);
}

}

void SendChallengeStartEvent(const ChallengeReport& challenge)
{
    Send("zq_challenge_start", challenge, {});
}

void SendChallengeEndEvent(const ChallengeReport& challenge, const ChallengeOutcome& outcome)
{
    Send("zq_challenge_end", challenge,
         {{"challenge_result", outcome.result},
          {"challenge_result_extra", outcome.resultExtra},
          {"end_reason", outcome.endReason}});
}

void SetChallengeState(const std::string& stateUserProperty, const std::string& state)
{
    SetUserProperty(stateUserProperty, state);
}

}
