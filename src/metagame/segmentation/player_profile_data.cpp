/*
 * Keeps the player's habits as one record under one preference key, and works out at each load how
 * long the player was away. Methods that change the record write it whole at once, so no separate
 * save is needed after them. Load and OnWatchRewardedVideo read the clock given at construction.
 */
#include "metagame/segmentation/player_profile_data.h"

#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void PlayerProfileData::Save()
{
    SaveStored(ProfileDataCacheKey, *this);
}

void PlayerProfileData::Load()
{
    if (auto stored = LoadStored<PlayerProfileData>(ProfileDataCacheKey))
    {
        // Fields does not store the clock, so the record just read has none. Without this line the
        // assignment below would wipe out our own, and the date could not be read after it.
        stored->_appTime = _appTime;
        *this = *stored;
        MigrateFirstPurchaseLevel();
    }
    const DateTime now = _appTime->CurrentDateTime();
    // `MinValue` marks a player with no earlier load. A return after 47 hours counts 1, and
    // another load an hour later replaces that with 0.
    notActiveDays = lastActiveDate == DateTime::MinValue() ? 0 : (now - lastActiveDate).Days();
    lastActiveDate = now;
    // Stored at once: the next launch counts the days away from it, also after a launch that ends before the data
    // hub's next save.
    Save();
}

void PlayerProfileData::MigrateFirstPurchaseLevel()
{
    // The old key is deleted once its value is taken over, so the move happens once and cannot
    // overwrite a later level.
    if (!Prefs::HasKey(StoreFirstPurchaseLevelDataCacheKey))
        return;
    levelOfFirstPurchase = Prefs::GetInt(StoreFirstPurchaseLevelDataCacheKey, -1);
    Prefs::DeleteKey(StoreFirstPurchaseLevelDataCacheKey);
    Save();
}

// Replaces the stored level without looking at it, so the caller must know that this is the first
// purchase.
void PlayerProfileData::OnPurchaseProductIAP(int globalLevelIndex)
{
    purchasedAtLeastOneIAP = true;
    levelOfFirstPurchase = globalLevelIndex;
    Save();
}

void PlayerProfileData::OnWatchRewardedVideo()
{
    lastTimeRewardedVideoWatched = _appTime->CurrentDateTime();
    Save();
}

void PlayerProfileData::OnCalculateAcquisitionChannel(int categoryIndex)
{
    acquisitionChannelIndex = categoryIndex;
    Save();
}

void PlayerProfileData::Fields(JsonFields& field)
{
    field("acquisitionChannelIndex", acquisitionChannelIndex);
    field("purchasedAtLeastOneIAP", purchasedAtLeastOneIAP);
    field("levelOfFirstPurchase", levelOfFirstPurchase);
    field("lastActiveDate", lastActiveDate);
    field("notActiveDays", notActiveDays);
    field("lastTimeRewardedVideoWatched", lastTimeRewardedVideoWatched);
}

}
