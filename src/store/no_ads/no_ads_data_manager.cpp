/*
 * Keeps the offer's record in memory and writes it out after each change. The completed flag lives
 * in _shared; Save copies it into the record and Load copies it back, so the two agree after
 * either.
 */
#include "store/no_ads/no_ads_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"
#include "store/no_ads/no_ads_controller.h"

#include <limits>

namespace Tumbletile
{

void NoAdsData::Fields(JsonFields& field)
{
    field("NextShowLevel", nextShowLevel);
    field("InterstitialShown", interstitialShown);
    field("IsCompleted", isCompleted);
    field("ButtonsAreOn", buttonsAreOn);
}

Ref<NoAdsDataManager> NoAdsDataManager::Get()
{
    return World::Find<NoAdsDataManager>();
}

void NoAdsDataManager::SetNextShowLevel(int level)
{
    _data.nextShowLevel = level;
    Save();
}

void NoAdsDataManager::SetInterstitialShown(bool shown)
{
    // With a next show level of 50, an interstitial at level 45 is stored as not shown, and
    // reaching 50 later does not revive it.
    _data.interstitialShown = shown && DataManager::Get()->GlobalLevelIndex() >= _data.nextShowLevel;
    Save();
}

void NoAdsDataManager::SetButtonsAreOn(bool areOn)
{
    _data.buttonsAreOn = areOn;
    Save();
}

void NoAdsDataManager::Save()
{
    _data.isCompleted = _shared.isCompleted;
    SaveStored(KEY_FOR_SAVE, _data);
}

void NoAdsDataManager::Load()
{
    // The popup is put off by so many levels from the level it showed at, which is no later than the level to play.
    const auto hub = DataManager::Get();
    // At level 30 the latest accepted value is 50. The saturating sum cannot overflow, and without
    // a hub there is no upper limit.
    const int latest = hub ? AddSaturated(hub->GlobalLevelIndex(), NoAdsController::LevelsBetweenPopups)
                           : std::numeric_limits<int>::max();
    const auto stored = LoadStored<NoAdsData>(KEY_FOR_SAVE, [latest](NoAdsData& record, RangeCheck& range) {
        range("NextShowLevel", record.nextShowLevel, 0, latest);
    });
    // With nothing loaded, the values in memory become the stored record.
    if (!stored)
        return Save();
    _data = *stored;
    _shared.isCompleted = _data.isCompleted;
}

}
