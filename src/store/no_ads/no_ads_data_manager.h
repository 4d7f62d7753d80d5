#pragma once

#include "challenges/core/challenge_data_manager.h"

namespace Tumbletile
{

struct NoAdsData
{
    /// The level from which the popup may show again.
    int nextShowLevel = 0;
    /// The popup is due.
    bool interstitialShown = false;
    bool isCompleted = false;
    bool buttonsAreOn = false;

    void Fields(JsonFields& field);
};

/// The stored record of the remove-ads offer. Each of its setters saves.
class NoAdsDataManager final : public ChallengeDataManager
{
public:
    static constexpr const char* KEY_FOR_SAVE = "NO_ADS_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<NoAdsDataManager> Get();

    int GetNextShowLevel() const { return _data.nextShowLevel; }
    bool GetInterstitialShown() const { return _data.interstitialShown; }
    bool GetButtonsAreOn() const { return _data.buttonsAreOn; }

    void SetNextShowLevel(int level);
    /// An interstitial counts only from the next show level on.
    void SetInterstitialShown(bool shown);
    void SetButtonsAreOn(bool areOn);

    void Save() override;
    void Load() override;
    void Initialise() override { Load(); }

private:
    NoAdsData _data;
};

}
