#pragma once

#include "engine/ui/node.h"
#include "scenes/streak/streak_item_views.h"

namespace Tumbletile
{

/// One step of the plain streak, lit once the player has reached it.
class WinningStreakLevelView : public Component
{
public:
    struct Wiring
    {
        /// Counted from 0, so the view shows what a streak of one more brings.
        int streakLevel;
        Ref<Ui::Image> streakPanelBG;
        Ref<Ui::CanvasGroup> streakPanelCrownCanvasGroup;
        Ref<Ui::Image> crownImage;
        StreakItems streakItems;
    };

    explicit WinningStreakLevelView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(int currentWinningStreak);

private:
    Wiring _ui;
};

/// For a row in a well.
Ref<WinningStreakLevelView> BuildWinningStreakLevelView(Ui::Node row, int streakLevel);

}
