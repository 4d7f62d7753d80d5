/*
 * Pays for the four power-ups from stock, with coins or through a rewarded video, and settles
 * which boosters a level starts with. The power-up entry points only pick a static row and hand it
 * to the routine for their way of paying; once paid, all three ways meet in Apply. A player who is
 * short of items or coins is led to a store instead, and nothing is applied.
 */
#include "metagame/hub/data_manager.h"

#include "ads/helper/rewarded_video_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/timers/time_manager.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

using namespace ConstantsDEZ;

/// What sets one power-up apart from the others.
struct DataManager::PowerUp
{
    // Names the stock to take from, and also tells the consumables store which item was wanted.
    const char* itemKey;
    StoreOpenOrigin storeOrigin;
    /// Null for the freeze, whose sound follows the countdown.
    void (DezAudioManager::*playSound)();
    void (LevelRuntimeData::*count)();
    void (AGameplayManager::*apply)();

    // Apply recognises the freeze by the address of its row, so pass these objects themselves and
    // not copies of them.
    static const PowerUp Magnet;
    static const PowerUp Undo;
    static const PowerUp Shuffle;
    static const PowerUp Freeze;
};

// The values are matched to the fields by position, so reordering or adding a field means changing
// all four rows.
const DataManager::PowerUp DataManager::PowerUp::Magnet = {
    POWERUP1_KEY, StoreOpenOrigin::PowerUp1, &DezAudioManager::PowerUp1, &LevelRuntimeData::UpdatePowerUp1Count,
    &AGameplayManager::ApplyPowerUp1};
const DataManager::PowerUp DataManager::PowerUp::Undo = {
    POWERUP2_KEY, StoreOpenOrigin::PowerUp2, &DezAudioManager::PowerUp2, &LevelRuntimeData::UpdatePowerUp2Count,
    &AGameplayManager::ApplyPowerUp2};
const DataManager::PowerUp DataManager::PowerUp::Shuffle = {
    POWERUP3_KEY, StoreOpenOrigin::PowerUp3, &DezAudioManager::PowerUp3, &LevelRuntimeData::UpdatePowerUp3Count,
    &AGameplayManager::ApplyPowerUp3};
const DataManager::PowerUp DataManager::PowerUp::Freeze = {FREEZE_KEY, StoreOpenOrigin::Freeze, nullptr,
                                                           &LevelRuntimeData::UpdateFreezeCount,
                                                           &AGameplayManager::ApplyFreezePowerUp};

void DataManager::UsePowerUp1(const Action& onCanConsumePowerUp)
{
    UseFromStock(PowerUp::Magnet, onCanConsumePowerUp);
}

void DataManager::UsePowerUp2(const Action& onCanConsumePowerUp)
{
    UseFromStock(PowerUp::Undo, onCanConsumePowerUp);
}

void DataManager::UsePowerUp3(const Action& onCanConsumePowerUp)
{
    UseFromStock(PowerUp::Shuffle, onCanConsumePowerUp);
}

void DataManager::UseFreezePowerUp(const Action& onCanConsumePowerUp)
{
    // During a freeze the call ends here: no item is taken, no store opens and the callback does
    // not run.
    if (!TimeIsFrozen())
        UseFromStock(PowerUp::Freeze, onCanConsumePowerUp);
}

void DataManager::UsePowerUp1WithCoins(int coinsAmount, const Action& onCanConsumePowerUp)
{
    UseForCoins(PowerUp::Magnet, coinsAmount, onCanConsumePowerUp);
}

void DataManager::UsePowerUp2WithCoins(int coinsAmount, const Action& onCanConsumePowerUp)
{
    UseForCoins(PowerUp::Undo, coinsAmount, onCanConsumePowerUp);
}

void DataManager::UsePowerUp3WithCoins(int coinsAmount, const Action& onCanConsumePowerUp)
{
    UseForCoins(PowerUp::Shuffle, coinsAmount, onCanConsumePowerUp);
}

void DataManager::UseFreezePowerUpWithCoins(int coinsAmount, const Action& onCanConsumePowerUp)
{
    UseForCoins(PowerUp::Freeze, coinsAmount, onCanConsumePowerUp);
}

void DataManager::UsePowerUp1WithRewardedVideo(RewardedPowerUpRequest request)
{
    ShowRewardedVideoForPowerUp(PowerUp::Magnet, std::move(request));
}

void DataManager::UserPowerUp2WithRewardedVideo(RewardedPowerUpRequest request)
{
    ShowRewardedVideoForPowerUp(PowerUp::Undo, std::move(request));
}

void DataManager::UsePowerUp3WithRewardedVideo(RewardedPowerUpRequest request)
{
    ShowRewardedVideoForPowerUp(PowerUp::Shuffle, std::move(request));
}

void DataManager::UseFreezePowerUpWithRewardedVideo(RewardedPowerUpRequest request)
{
    ShowRewardedVideoForPowerUp(PowerUp::Freeze, std::move(request));
}

// A failed attempt is dropped, not queued. After buying in the store the player has to ask for the
// power-up again.
void DataManager::UseFromStock(const PowerUp& powerUp, const Action& onCanConsumePowerUp)
{
    if (TryToConsumeInventoryItem(powerUp.itemKey, 1))
        Apply(powerUp, onCanConsumePowerUp);
}

bool DataManager::TryToConsumeInventoryItem(const std::string& itemKey, int amount)
{
    if (_inventoryManager->Consume(itemKey, amount))
        return true;
    // The countdown would otherwise run on behind the store, so the resume belongs in the store's
    // callback and not after this call.
    StopLevelTimer();
    _dezView->OpenConsumablesStore(itemKey, [this] { ResumeLevelTimer(); });
    return false;
}

void DataManager::UseForCoins(const PowerUp& powerUp, int coinsAmount, const Action& onCanConsumePowerUp)
{
    // Without enough coins nothing is spent and the callback stays uncalled.
    if (!CanAfford(coinsAmount))
    {
        OpenCompactStore(powerUp.storeOrigin, false, true);
        return;
    }
    SpendCoins(coinsAmount);
    Apply(powerUp, onCanConsumePowerUp);
}

void DataManager::ShowRewardedVideoForPowerUp(const PowerUp& powerUp, RewardedPowerUpRequest request)
{
    // The row is captured by reference, which holds after this function returns because the
    // callers here pass static rows. The request's own callback runs first, so Apply gets an empty
    // one.
    const auto reward = [this, &powerUp, onRewardUser = request.onRewardUser] {
        if (onRewardUser)
            onRewardUser();
        Apply(powerUp, {});
    };
    // Copies the request and the reward, since the popup may start the video after this function
    // has returned.
    const auto showVideo = [request, reward] {
        RewardedVideoManager::ShowRewardedVideo({
            .onRewardUser = reward,
            .onAdCancelled = request.onAdCancelled,
            .origin = request.origin,
            .onPreShowRewarded = request.onPreShowRewarded,
        });
    };

    if (request.showWaitPopupIfRewardUnavailable)
    {
        StopLevelTimer();
        _dezView->ShowWaitForRewardedPopup(showVideo, [this] { ResumeLevelTimer(); });
    }
    else
        showVideo();
}

// Expects the payment to be settled. The order matters: the use is counted and the countdown
// frozen before the caller's callback, and the puzzle comes last, so it finds all of that done.
void DataManager::Apply(const PowerUp& powerUp, const Action& onCanConsumePowerUp)
{
    // Invoking a null member pointer is undefined, and the freeze row has one here.
    if (powerUp.playSound)
        std::invoke(powerUp.playSound, *DezAudioManager::Get());
    std::invoke(powerUp.count, OpenRecord());
    if (&powerUp == &PowerUp::Freeze)
        _timeManager->FreezePowerUp();
    if (onCanConsumePowerUp)
        onCanConsumePowerUp();
    std::invoke(powerUp.apply, *AGameplayManager::Get());
}

std::pair<bool, bool> DataManager::ApplyPreGameBoosters()
{
    // With this strategy no stock is touched: a booster takes part only while its unlimited state
    // holds.
    if (GameConfiguration::Get().monetizationStrategy == MonetizationStrategy::AD)
        return {GetUnlimitedStateOf(BOOSTER1_KEY), GetUnlimitedStateOf(BOOSTER2_KEY)};

    // Takes one item for a chosen booster and tells whether it takes part. If it is chosen but
    // Consume fails, the choice is cleared and the result is false; if it is not chosen, the stock
    // is left alone.
    const auto takeIfChosen = [this](const char* key) {
        const auto booster = GameInventoryItem::WithKey(key);
        // A replay skips the booster panel, so the choice can outlast the stock.
        if (booster->Active() && !_inventoryManager->Consume(key, 1))
            booster->SetActive(false);
        return booster->Active();
    };
    return {takeIfChosen(BOOSTER1_KEY), takeIfChosen(BOOSTER2_KEY)};
}

}
