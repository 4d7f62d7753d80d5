#pragma once

#include "engine/ui/node.h"
#include "metagame/community/development/live_request_list_game_view.h"
#include "metagame/community/development/live_request_timeline_view.h"

namespace Tumbletile
{

/// Both go into a column of a plain debug page.
Ref<LiveRequestListGameView> BuildLiveRequestListView(Ui::Node column, Ref<LiveRequestController> controller);
Ref<LiveRequestTimelineView> BuildLiveRequestTimelineView(Ui::Node column, Ref<LiveRequestController> controller);

}
