/*
 * Keeps the lives between 0 and their maximum and runs the countdown that refills them. Losing a
 * life starts the countdown, and reaching the maximum stops it. Both of its callbacks lead to
 * `RefreshLivesOnLoadTimer`, which credits the periods that have passed and starts the next one.
 * `Setup` must run first, since the other steps use the countdown it creates.
 */
#include "metagame/goods/lives_inventory_item.h"

#include "metagame/config/value_assets.h"
#include "metagame/timers/base_timer_controller.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr const char* RefreshTimerKey = "Lives_Refresh_Timer";

// The sum is made in 64 bits, so a very large change cannot overflow before it is clamped. One
// life below the maximum plus 3 gives the maximum.
int LivesAfter(int lives, std::int64_t change)
{
    return static_cast<int>(std::clamp<std::int64_t>(lives + change, 0, LivesInventoryItem::LIVES_MAX_AMOUNT));
}

}

int LivesInventoryItem::GetMinutesForRefreshTimer() const
{
    return ValueAssets::LivesRegenerationMinutes().intValue;
}

TimeSpan LivesInventoryItem::RefillPeriod() const
{
    return TimeSpan::FromMinutes(GetMinutesForRefreshTimer());
}

void LivesInventoryItem::Setup()
{
    GameInventoryItem::Setup();
    _refreshLivesTimer = CreateCountdown(RefreshTimerKey, RefreshTimerKey);
    _refreshLivesTimer->onLoad.Add(this, &LivesInventoryItem::RefreshLivesOnLoadTimer);
    _refreshLivesTimer->onTimerComplete.Add(this, &LivesInventoryItem::AddLifeToUser);
}

void LivesInventoryItem::ChangeBy(int amountToChangeBy, bool notifyListeners)
{
    const int before = Amount();
    SetToAmount(LivesAfter(before, amountToChangeBy));
    // A countdown that is already running is left alone, so losing a second life does not restart
    // the wait for the first.
    if (Amount() < before && !_refreshLivesTimer->IsRunning())
        StartDefaultTimer();
    if (Amount() == LIVES_MAX_AMOUNT && _refreshLivesTimer->IsRunning())
        _refreshLivesTimer->StopTimer();
    if (notifyListeners)
        InvokeOnItemAmountChanged();
}

void LivesInventoryItem::AddLifeToUser(int timesPassed, std::int64_t remaining)
{
    if (Amount() < LIVES_MAX_AMOUNT && !_refreshLivesTimer->IsRunning())
        RefreshLivesOnLoadTimer(timesPassed, RefillPeriod().Ticks() - remaining);
    else if (Amount() == LIVES_MAX_AMOUNT && _refreshLivesTimer->IsRunning())
        _refreshLivesTimer->StopTimer();
}

void LivesInventoryItem::RefreshLivesOnLoadTimer(int timesPassed, std::int64_t paddingToRemoveFromStart)
{
    SetToAmount(LivesAfter(Amount(), timesPassed));
    // Stored together with the countdown's new state, or the lives would be lost if the game were killed.
    SaveRecord();
    InvokeOnItemAmountChanged();
    if (Amount() == LIVES_MAX_AMOUNT)
        _refreshLivesTimer->StopTimer();
    else
        StartCountdown(*_refreshLivesTimer, RefillPeriod(), TimeSpan::FromTicks(paddingToRemoveFromStart));
}

void LivesInventoryItem::StartDefaultTimer()
{
    StartCountdown(*_refreshLivesTimer, RefillPeriod());
}

void LivesInventoryItem::Save()
{
    GameInventoryItem::Save();
    _refreshLivesTimer->Save();
}

void LivesInventoryItem::Load()
{
    // The amount must be read before the countdown, whose `onLoad` callback adds lives to it; in
    // the other order the record would overwrite them.
    GameInventoryItem::Load();
    const bool didHaveStoredData = _refreshLivesTimer->Load();
    // Lives held to their range have been reported with their record; they refill from now, as lives lost do.
    if (AmountWasHeld() && Amount() < LIVES_MAX_AMOUNT && !_refreshLivesTimer->IsRunning())
        StartDefaultTimer();
    else if (!didHaveStoredData && Amount() < LIVES_MAX_AMOUNT)
    {
        // A request that was stored but could not be read has been reported already.
        const bool wasStored = _refreshLivesTimer->HasStoredRequest();
        // Started only after `wasStored` has been read, because the new countdown may leave a
        // stored request of its own.
        StartDefaultTimer();
        if (!wasStored)
            ReportRepair("Loading lives timer with no save state but lives is less than 5.");
    }
}

}
