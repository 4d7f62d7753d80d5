#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// The endless sale, with its record, its panels, its row of offers, its button and its test menu.
Ref<BaseChallengeController> BuildEndlessSale(Ui::Node parent, const Ref<HomeScreenPanel>& home);

}
