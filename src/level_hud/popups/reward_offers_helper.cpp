/*
 * Makes an offer of power-ups by drawing how many kinds it holds and shuffling the counts to
 * decide which.
 */
#include "level_hud/popups/reward_offers_helper.h"

#include "foundation/utilities/list_extensions.h"

namespace Tumbletile
{

RewardOfferInfo RewardOffersHelper::GetOffers(RewardOfferInfo::OfferType offerType)
{
    const int kinds = Random::Range(1, 4);
    std::vector<int> counts = {1, 1, 1};
    if (kinds < 3)
    {
        counts = kinds == 1 ? std::vector{2, 0, 0} : std::vector{1, 1, 0};
        // From {2, 0, 0} this may make {0, 2, 0}: two hints and nothing else.
        Shuffle(counts);
    }
    return {.offerType = offerType,
            .undoOfferCount = counts[0],
            .hintOfferCount = counts[1],
            .shuffleOfferCount = counts[2]};
}

}
