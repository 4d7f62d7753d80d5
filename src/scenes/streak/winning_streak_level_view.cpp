/*
 * Draws one step of the plain streak as reached or not yet reached.
 */
#include "scenes/streak/winning_streak_level_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"

namespace Tumbletile
{

void WinningStreakLevelView::Setup(int currentWinningStreak)
{
    // At a streak of 2, levels 0 and 1 are reached and level 2 is not; its background is off and
    // its contents are dimmed.
    const bool isReached = _ui.streakLevel < currentWinningStreak;
    const int streak = _ui.streakLevel + 1;
    const auto& rule = DataManager::Get()->GetWinningStreakController().WinningStreakBehaviour();
    _ui.streakPanelBG->SetEnabled(isReached);
    _ui.streakPanelCrownCanvasGroup->SetAlpha(isReached ? 1.0f : 0.7f);
    _ui.crownImage->SetSprite(rule->GetCrownSpriteFront(streak));
    SetupStreakItems(_ui.streakItems, streak);
}

}
