/*
 * Reads the current streak afresh at each `Show` and puts it on a fill bar and the level views.
 * Both buttons lead to `Close`, which passes the report of closing to the hide.
 */
#include "scenes/streak/winning_streak_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

void WinningStreakPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.winningStreakContinueButton->OnClick.Add(this, &WinningStreakPanel::Close);
    _ui.winningStreakCloseButton->OnClick.Add(this, &WinningStreakPanel::Close);
}

Ref<IPopup> WinningStreakPanel::HandlePopupToShow()
{
    CompleteStreakInfoTutorial();
    return this;
}

void WinningStreakPanel::Show()
{
    const int streak = DataManager::Get()->GetCurrentWinningStreak();
    // Three wins make a full bar, so a streak of 2 gives about 0.67. Without the cast, integer
    // division would give 0.
    _ui.winningStreakPanelFillBar->SetFillAmount(static_cast<float>(streak) / 3);
    for (const auto& view : _ui.streakLevelViews)
        view->Setup(streak);
    ShowPanel(AnimationDuration);
}

void WinningStreakPanel::Close()
{
    HidePanel([this] { ReportClosed(); }, AnimationDuration);
}

}
