#pragma once

#include "engine/ui/node.h"
#include "metagame/wisdom/wisdom_progress_indicator.h"

namespace Tumbletile
{

/// Round badges, which the caller places. They show an owl in the edition with wisdom points.
Ref<HomeProgressIndicator> BuildHomeProgressIndicator(Ui::Node parent);
Ref<WisdomProgressIndicator> BuildWisdomProgressIndicator(Ui::Node parent);

}
