#pragma once

#include "tile_match/gameplay/reward_offer_info.h"

namespace Tumbletile
{

namespace RewardOffersHelper
{

/// Draws two of one power-up, one each of two, or one each of all three.
RewardOfferInfo GetOffers(RewardOfferInfo::OfferType offerType);

}

}
