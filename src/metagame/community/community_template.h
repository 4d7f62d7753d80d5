/*
 * Declares the functions that build the community's page, tab parts and announcement. Each returns
 * the component that runs what it built.
 */
#pragma once

#include "engine/ui/node.h"
#include "metagame/community/community_view_controller.h"

namespace Tumbletile
{

class CommunityButton;
class CommunityUnlockedPanel;

/// Builds the community page into `content`.
Ref<CommunityViewController> BuildCommunityPage(Ui::Node content, Ref<LiveRequestController> requestSystem,
                                                Ref<CommunityBadgeController> badge,
                                                Ref<CommunityViewLayoutController> layout);

/// These two go on a navigation tab.
Ref<CommunityBadgeController> BuildCommunityBadge(Ui::Node tab);
// `tab` must carry the `Ui::Toggle` to select, and `icon` the `Ui::Image` to tint.
Ref<CommunityButton> BuildCommunityButton(Ui::Node tab, Ui::Node icon);

Ref<CommunityUnlockedPanel> BuildCommunityUnlockedPanel(Ui::Node parent);

}
