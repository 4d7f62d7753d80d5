#include "events/gem_challenge/gem_challenge_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void GemChallengeData::Fields(JsonFields& field)
{
    field("ShouldShowExpired", isExpired);
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("isCompleted", isCompleted);
    field("LastTimeTokenCollected", lastTimeTokenCollected);
    field("TokensHeld", tokensHeld);
    field("bronzeClaimed", bronzeClaimed);
    field("silverClaimed", silverClaimed);
    field("goldClaimed", goldClaimed);
    field("LevelToKeepForcingMinimumTokens", levelToKeepForcingMinimumTokens);
}

Ref<GemChallengeDataManager> GemChallengeDataManager::Get()
{
    return FindOnce<GemChallengeDataManager>();
}

}
