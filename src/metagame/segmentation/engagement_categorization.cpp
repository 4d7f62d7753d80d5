/*
 * Puts the player into the first engagement category whose conditions hold, and ranks challenge
 * kinds by that category's list. Only `categories` goes through JSON; the facts about the player
 * must be filled in by other code before a category is asked for.
 */
#include "metagame/segmentation/engagement_categorization.h"

#include "foundation/logging/debug.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

// With the order GAME_MODE, DAILY_REWARD, the daily reward gets 1 and SALE_MODE gets -1. Test for
// -1 before sorting, as it would otherwise come ahead of 0.
int EngagementCategory::GetChallengePriority(ChallengeCategory category) const
{
    const auto& order = challengesCategoriesByPriority;
    const auto found = std::ranges::find(order, category);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

void EngagementCategory::Fields(JsonFields& field)
{
    field.Required("engagementName", engagementName);
    field("requireAtLeastOnePurchase", requireAtLeastOnePurchase);
    field("requireNotActiveDays", requireNotActiveDays);
    field("challengesCategoriesByPriority", challengesCategoriesByPriority);
}

const EngagementCategory& EngagementCategorization::GetCurrentPlayerCategory() const
{
    // The result refers into `categories`, so it must not be kept across a change to that list.
    for (const EngagementCategory& category : categories)
    {
        const bool paidEnough = !category.requireAtLeastOnePurchase || PurchasedAtLeastOneIAP;
        // A requirement below 1 asks for nothing; with 7, six days away fail and seven pass.
        const bool awayEnough = category.requireNotActiveDays < 1 || NotActiveDays >= category.requireNotActiveDays;
        if (paidEnough && awayEnough)
            return category;
    }
    throw Exception("Couldn't find the current Engagement Categorization. Current Values: " +
                    Format("\nPurchasedAtLeastOneIAP = {0}", PurchasedAtLeastOneIAP) +
                    Format("\nLastActiveDate = {0}", LastActiveDate));
}

void EngagementCategorization::LogCurrentPlayerCategory() const
{
    Debug::Log(GetCurrentPlayerCategory().engagementName);
}

void EngagementCategorization::Fields(JsonFields& field)
{
    field.Required("categories", categories);
}

}
