#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/segmentation/engagement_categorization.h"

namespace Tumbletile
{

class PlayerProfileData;

/// Fits the game to the player: the order of the challenges' popups, and the time limit of levels.
class PlayerCategorization : public DataAsset
{
public:
    /// Read from config/engagement_categories.json on first use.
    static Ref<PlayerCategorization> Default();

    EngagementCategorization engagementCategorization;

    void OnProfileDataLoaded(const PlayerProfileData& profile);
    void OnPurchaseProductIAP() { engagementCategorization.PurchasedAtLeastOneIAP = true; }

    int GetChallengePriority(ChallengeCategory category) const;

    /// Scaled by the player's skill and by the remote time multiplier.
    int CalculateLevelTime(int normalTimeAvailable) const;
    std::string DebugGetEngagementCategorizationName() const;

    static void Log(std::string_view message);
};

}
