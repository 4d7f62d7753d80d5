/*
 * Fills the booster panel each time it is shown and reports the player's decision when it is
 * closed. Show stores the caller's callback, and both ways out go through Close: the play button
 * passes that callback on, while the close button passes an empty one. The buttons are connected
 * once, in OnCreate.
 */
#include "scenes/boosters/booster_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "scenes/boosters/booster_toggles.h"
#include "scenes/boosters/booster_tutorial.h"
#include "scenes/play_button/level_badge_view.h"
#include "scenes/streak/winning_streak_level_view.h"
#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{
namespace
{

constexpr float AnimationDuration = 0.15f;
constexpr float FullStreak = 3;

}

void BoosterPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.playButton->OnClick.Add(this, &BoosterPanel::PlayGame);
    _ui.closeButton->OnClick.Add(this, &BoosterPanel::ClosePanelFromCloseButton);
    _ui.infoButton->OnClick.Add(this, &BoosterPanel::ShowWinningStreakInfoPopup);
}

void BoosterPanel::Show(int nextLevelIndex, bool isWinningStreakActive, int currentWinningStreak,
                        Callback onBoostersSelected)
{
    PlayPopupOpenButtonSound();
    _onBoostersSelected = std::move(onBoostersSelected);
    _ui.levelBadge->UpdateView();
    _ui.levelIndexText->SetLocalizationKey("dez_booster_header_level", "LEVEL {0}", {ToText(nextLevelIndex)});
    _ui.boosterToggles->Setup();

    _ui.winningStreakParent->SetActive(isWinningStreakActive);
    // The bar takes a fraction, so a streak of 2 fills two thirds of it.
    _ui.winningStreakFillBar->SetFillAmount(static_cast<float>(currentWinningStreak) / FullStreak);
    for (const auto& notch : _ui.challengeProgressNotches)
        notch->BeforeShowPanel();
    for (const auto& footer : _ui.eventFooters)
        footer->BeforeShowPanel();
    for (const auto& view : _ui.streakLevelViews)
        view->Setup(currentWinningStreak);

    // All views are filled in before this call, so the panel does not open with the values of the
    // last level. The tutorial is left to the callback because it moves a toggle of this panel.
    ShowPanel(AnimationDuration, true, [this] { _ui.tutorial->SetupTutorial(); });
}

void BoosterPanel::ShowWinningStreakInfoPopup()
{
    DuriRadiDurozavEventsManager::Get()->OpenWinningStreakInfoPopup();
}

void BoosterPanel::Close(Callback then)
{
    // The closure holds its own callback, so it does not depend on the stored one, which the next
    // Show replaces. The callback runs before the footers hear of the closing.
    const auto onClosed = [this, then = std::move(then)] {
        if (then)
            then();
        for (const auto& footer : _ui.eventFooters)
            footer->AfterClosePanel();
    };
    HidePanel(onClosed, AnimationDuration);
}

}
