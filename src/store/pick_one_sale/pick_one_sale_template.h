#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// The pick-one sale, with its record, its three panels, its button and its test menu on the home screen.
Ref<BaseChallengeController> BuildPickOneSale(Ui::Node parent, const Ref<HomeScreenPanel>& home);

}
