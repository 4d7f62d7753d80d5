#pragma once

#include "metagame/progression/data_persistable.h"
#include "runtime/date_time.h"
#include "runtime/ref.h"

namespace Tumbletile
{

class AppTime;
class JsonFields;

/// What the game remembers of the player's habits. `DataManager` owns it.
class PlayerProfileData : public IDataPersistable
{
public:
    static constexpr std::string_view ProfileDataCacheKey = "player-profile-data";

    /// Where older versions kept the level of the first purchase.
    static constexpr std::string_view StoreFirstPurchaseLevelDataCacheKey = "store-first-purchase-on-level";

    PlayerProfileData() = default;
    explicit PlayerProfileData(Ref<AppTime> appTime) : _appTime(std::move(appTime)) {}

    int acquisitionChannelIndex = 0;
    bool purchasedAtLeastOneIAP = false;
    int levelOfFirstPurchase = -1;
    DateTime lastActiveDate;

    /// Whole days between the previous load and this one.
    int notActiveDays = 0;
    DateTime lastTimeRewardedVideoWatched;

    void Save() override;

    /// Needs the clock to be initialised.
    void Load() override;

    /// For the first purchase only. These three save.
    void OnPurchaseProductIAP(int globalLevelIndex);
    void OnWatchRewardedVideo();
    void OnCalculateAcquisitionChannel(int categoryIndex);

    void Fields(JsonFields& field);

private:
    void MigrateFirstPurchaseLevel();

    Ref<AppTime> _appTime;
};

}
