#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;

/// The remove-ads offer, with its record, its two panels and the templates of its buttons.
Ref<BaseChallengeController> BuildNoAdsOffer(Ui::Node parent);

}
