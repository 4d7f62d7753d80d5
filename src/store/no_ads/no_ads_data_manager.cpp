#include "store/no_ads/no_ads_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"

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
    const auto stored = LoadStored<NoAdsData>(KEY_FOR_SAVE);
    if (!stored)
        return Save();
    _data = *stored;
    _shared.isCompleted = _data.isCompleted;
}

}
