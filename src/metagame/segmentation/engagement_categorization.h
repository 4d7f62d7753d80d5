#pragma once

#include "metagame/segmentation/challenge_category.h"
#include "runtime/date_time.h"

#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// A group of players, and the order in which they are shown the kinds of challenges.
struct EngagementCategory
{
    std::string engagementName;
    bool requireAtLeastOnePurchase = false;
    int requireNotActiveDays = 0;
    std::vector<ChallengeCategory> challengesCategoriesByPriority;

    /// The kind's place in the order; -1 for one that these players are not shown.
    int GetChallengePriority(ChallengeCategory category) const;

    void Fields(JsonFields& field);
};

/// Finds the player's engagement category.
struct EngagementCategorization
{
    /// The first that fits counts, so the last should require nothing.
    std::vector<EngagementCategory> categories;

    bool PurchasedAtLeastOneIAP = false;
    DateTime LastActiveDate;
    int NotActiveDays = 0;

    /// Throws when none fits.
    const EngagementCategory& GetCurrentPlayerCategory() const;
    void LogCurrentPlayerCategory() const;

    void Fields(JsonFields& field);
};

}
