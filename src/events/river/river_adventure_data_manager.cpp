#include "events/river/river_adventure_data_manager.h"

#include "events/river/river_adventure_controller.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/stored_end.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>

namespace Tumbletile
{

void RiverColor::Fields(JsonFields& field)
{
    field("r", r);
    field("g", g);
    field("b", b);
    field("a", a);
}

void RiverBot::Fields(JsonFields& field)
{
    field("botName", botName);
    field("isPlayer", isPlayer);
    field("bgColor", bgColor);
    field("botNumber", botNumber);
    field("dropOutLevel", dropOutLevel);
    field("isWinner", isWinner);
    field("roundLimit", roundLimit);
}

void RiverAdventureData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("RetryLimitTime", retryLimitTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("ActiveRetrySequence", activeRetrySequence);
    field("ShouldShowExpired", isExpired);
    field("WaitingStart", waitingStart);
    field("IsCompleted", isCompleted);
    field("FirstTimeOfTheWeek", firstTimeOfTheWeek);
    field("PendingLevel", pendingLevel);
    field("RaceLost", raceLost);
    field("CurrentScore", currentScore);
    field("ForceOpenCarRace", forceOpenCarRace);
    field("RiverBot", riverBot);
    field("LastStageVisited", lastStageVisited);
    field("Boat7Left", boat7Left);
    field("Boat14Left", boat14Left);
    field("ShowWhatYouLose", showWhatYouLose);
    field("CurrentAdventureEndTime", currentAdventureEndTime);
    field("MineCartTime", mineCartTime);
    field("Attempt", attempt);
    field("RetryLimitInstant", retryLimitInstant);
    field("CurrentAdventureEndInstant", currentAdventureEndInstant);
    field("MineCartInstant", mineCartInstant);
}

void RiverAdventureData::HoldToRange(RangeCheck& range)
{
    constexpr int last = RiverAdventureController::LastIsland;
    // A score past the river would pay its end. The player has reached at least the island that the board last showed
    // and the checkpoints whose boat sailed without them, and that much is kept.
    const bool shownIsSound = lastStageVisited >= 0 && lastStageVisited <= last;
    const int reached = std::max({shownIsSound ? lastStageVisited : 0, boat7Left ? 7 : 0, boat14Left ? 14 : 0});
    range("CurrentScore", currentScore, 0, last, reached);
    // The board moves on from the island it last showed to the score, never back.
    range("LastStageVisited", lastStageVisited, 0, currentScore, currentScore);
}

namespace
{

/// An end kept both as an instant and as the local reading beside it: an instant that no clock could have written is
/// dropped, so that the local end counts, and a local end takes the reading of a sound instant.
void HoldEnd(RangeCheck& range, std::string_view name, std::int64_t& local, std::int64_t& instant)
{
    range.Date(Format("{0}Instant", name), instant, 0);
    const bool readable = instant != 0 && instant < DateTime::MaxTicks - TimeSpan::TicksPerDay;
    range.Date(Format("{0}Time", name), local, readable ? StoredEnd::LocalOf(instant) : 0);
}

}

void RiverAdventureData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    HoldEnd(range, "RetryLimit", retryLimitTime, retryLimitInstant);
    HoldEnd(range, "CurrentAdventureEnd", currentAdventureEndTime, currentAdventureEndInstant);
    HoldEnd(range, "MineCart", mineCartTime, mineCartInstant);
}

Ref<RiverAdventureDataManager> RiverAdventureDataManager::Get()
{
    return FindOnce<RiverAdventureDataManager>();
}

}
