#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class ChallengeShowButton;

/// The purple banner at the top of the home screen.
Ref<ChallengeShowButton> BuildWeeklyHomeBanner(Ui::Node parent);

/// The row in the results screen's card.
Ref<ChallengeShowButton> BuildWeeklyResultsRow(Ui::Node parent);

}
