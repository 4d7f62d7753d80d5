/*
 * Names the shared part of a record for storage, checks its two dates, and has each setter hand
 * its change straight to the derived class's `Save`.
 */
#include "challenges/core/challenge_data_manager.h"

#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void ChallengeData::Fields(JsonFields& field)
{
    TicksField(field, "eventEndTime", eventEndTime);
    field("firstTimeShowing", firstTimeShowing);
    field("isCompleted", isCompleted);
    TicksField(field, "lastTimeTokenCollected", lastTimeTokenCollected);
}

void ChallengeData::HoldDates(RangeCheck& range)
{
    // A damaged end falls back to 0, and the flag tells that 0 from a record that simply has no
    // end.
    eventEndDamaged = range.Date("EventEndTime", eventEndTime, 0);
    range.Date("LastTimeTokenCollected", lastTimeTokenCollected, AppTime::Get()->CurrentDateTime().Ticks());
}

void ChallengeDataManager::OnStart()
{
    if (initialiseSelf)
        Initialise();
}

void ChallengeDataManager::SetEventEndTime(std::int64_t endTime)
{
    _shared.eventEndTime = endTime;
    // Cleared before saving, because whatever end is set here replaces the damaged one.
    _shared.eventEndDamaged = false;
    Save();
}

void ChallengeDataManager::SetFirstTimeShowing(bool firstTime)
{
    _shared.firstTimeShowing = firstTime;
    Save();
}

void ChallengeDataManager::SetIsCompleted(bool isComplete)
{
    _shared.isCompleted = isComplete;
    Save();
}

void ChallengeDataManager::SetLastTimeTokenCollected(std::int64_t lastTime)
{
    _shared.lastTimeTokenCollected = lastTime;
    Save();
}

}
