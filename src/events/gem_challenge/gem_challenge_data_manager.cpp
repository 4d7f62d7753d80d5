/*
 * Ties the gem week's record to its stored names and bounds two of its numbers. The level that
 * ends the minimum of gems is held against the level played now, the gem count against the
 * configured chests. Each check is left out when its source, the hub or the properties, is absent.
 */
#include "events/gem_challenge/gem_challenge_data_manager.h"

#include "events/gem_challenge/gem_challenge_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"

#include <limits>

namespace Tumbletile
{

void GemChallengeData::Fields(JsonFields& field)
{
    // The stored name differs from the field's. Records already saved use it, so another name here
    // would lose their flag.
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

void GemChallengeDataManager::HoldToSettings(GemChallengeData& record, RangeCheck& range)
{
    if (const auto hub = DataManager::Get())
    {
        range("LevelToKeepForcingMinimumTokens", record.levelToKeepForcingMinimumTokens, 0,
              AddSaturated(hub->GlobalLevelIndex(), GemChallengeData::LevelsWithFewestEarlyGems), 0);
    }
    const auto properties = GameConfiguration::Get().gemProperties.As<GemChallengeProperties>();
    if (!properties)
        return;
    // With chests of 10, 20 and 30 gems and only bronze claimed, claimed becomes 10 and next 30,
    // so a count of 45 falls back to 10.
    int claimed = 0;
    int next = properties->bronzeChest.requiredGems;
    if (record.bronzeClaimed)
    {
        claimed = next;
        next = AddSaturated(claimed, properties->silverChest.requiredGems);
    }
    // Silver counts only on top of bronze: a record with silver alone is bounded as if no chest
    // were claimed.
    if (record.bronzeClaimed && record.silverClaimed)
    {
        claimed = next;
        next = std::numeric_limits<int>::max();
    }
    if (record.bronzeClaimed && record.silverClaimed && record.goldClaimed)
        claimed = AddSaturated(claimed, properties->goldChest.requiredGems);
    range("TokensHeld", record.tokensHeld, claimed, std::max(next, claimed), claimed);
}

Ref<GemChallengeDataManager> GemChallengeDataManager::Get()
{
    return FindOnce<GemChallengeDataManager>();
}

}
