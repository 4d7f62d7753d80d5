#pragma once

#include "engine/ui/node.h"

#include <string>

namespace Tumbletile
{

class ResultsLimitedTimeRewardView;
class ResultsStreakLimitedTimeRewardView;
class UnlimitedPreGameBoosterInfoPanel;

/// The badges are 170 x 200, for a row, and hidden until `UpdateState`. Each has a `Ui::Button` on its object.
Ref<ResultsLimitedTimeRewardView> BuildUnlimitedBoosterBadge(Ui::Node parent, std::string name,
                                                             const std::string& itemKey);
Ref<ResultsLimitedTimeRewardView> BuildUnlimitedStreakBadge(Ui::Node parent);

/// Fills its parent, which is to cover the screen.
Ref<UnlimitedPreGameBoosterInfoPanel> BuildUnlimitedBoosterInfoPanel(Ui::Node parent);

}
