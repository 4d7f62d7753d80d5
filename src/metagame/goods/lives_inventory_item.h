#pragma once

#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"

namespace Tumbletile
{

/// The lives: capped, and refilled one at a time, also while the game is closed.
class LivesInventoryItem final : public GameInventoryItem
{
public:
    static constexpr int LIVES_MAX_AMOUNT = ConstantsDEZ::MAX_LIVES;

    /// Counts down to the next life. It runs while lives are missing.
    const Ref<BaseTimerController>& RefreshLivesTimer() const { return _refreshLivesTimer; }
    int GetMinutesForRefreshTimer() const;

    void Setup() override;
    void ChangeBy(int amountToChangeBy, bool notifyListeners) override;
    void Save() override;
    void Load() override;

    /// The countdown ran out; `remaining` ticks are left of the period that is now under way.
    void AddLifeToUser(int timesPassed, std::int64_t remaining);

    /// Whole periods have passed, and the given ticks of the next one.
    void RefreshLivesOnLoadTimer(int timesPassed, std::int64_t paddingToRemoveFromStart);
    void StartDefaultTimer();

protected:
    int MostHeld() const override { return LIVES_MAX_AMOUNT; }

private:
    TimeSpan RefillPeriod() const;

    Ref<BaseTimerController> _refreshLivesTimer;
};

}
