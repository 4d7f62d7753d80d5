#pragma once

#include "engine/ui/node.h"
#include "scenes/streak/winning_streak_page.h"
#include "scenes/streak/winning_streak_panel.h"
#include "scenes/streak/winning_streak_tier_activation_panel.h"
#include "scenes/streak/winning_streak_tier_info_panel.h"
#include "scenes/streak/winning_streak_top_banner_popup.h"

namespace Tumbletile
{

/// The parent of these four fills the screen, and is active. Each listens for its own request.
Ref<WinningStreakPanel> BuildWinningStreakPanel(Ui::Node parent);
Ref<WinningStreakTierActivationPanel> BuildWinningStreakTierActivationPanel(Ui::Node parent);
Ref<WinningStreakTierInfoPanel> BuildWinningStreakTierInfoPanel(Ui::Node parent);

/// For the tier rule only. The caller initialises it.
Ref<WinningStreakTopBannerPopup> BuildWinningStreakTopBanner(Ui::Node parent);

/// Fills its parent, a page of the what-you-will-lose box, with a row about 220 units high.
Ref<WinningStreakPage> BuildWinningStreakPage(Ui::Node parent);

}
