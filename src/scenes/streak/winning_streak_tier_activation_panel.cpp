/*
 * Introduces the tiered streak and leads from there either back or straight into a level.
 * `OnCreate` fetches the tier behaviour that the other methods use, and when there is none the
 * panel answers no request. Closing records that the introduction has been shown, which stops
 * later requests.
 */
#include "scenes/streak/winning_streak_tier_activation_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void WinningStreakTierActivationPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, [this] { Close({}); });
    _ui.playButton->OnClick.Add(this, [this] { Close(OpenLevel); });

    _streakBehaviour = DataManager::Get()->GetWinningStreakController().TierBehaviour();
    if (!_streakBehaviour)
    {
        Debug::LogError(
            "WinningStreakTierActivationPanel: WinningStreakBehaviour is not WinningStreakTierAndTimeBehaviour");
        return;
    }
    // The second value of the pair is the number of wins: if it is 3, the text reads "Win 3 levels
    // in a row".
    const int wins = _streakBehaviour->GetTierRewardTimeAndRequirementsForTexts(0).second;
    const auto description =
        Localized("streak_activation_text", "Win {0} levels in a row to start every level with boosters!");
    Kit::SetText(_ui.descriptionText, description.With(wins));
    _ui.firstTierView->Setup(1, _streakBehaviour->GetCrownSpriteFront(1));
}

bool WinningStreakTierActivationPanel::AnswersRequest() const
{
    return _streakBehaviour && !_streakBehaviour->GetActivationPopupAlreadyShown();
}

Ref<IPopup> WinningStreakTierActivationPanel::HandlePopupToShow()
{
    CompleteStreakInfoTutorial();
    return this;
}

void WinningStreakTierActivationPanel::Show()
{
    _ui.timerText->SetText("15" + LocalizationController::GetMinuteWordShortLocalization());
    ShowPanel(AnimationDuration);
}

void WinningStreakTierActivationPanel::Close(const Callback& playCallback)
{
    // Recorded before the hide starts, so `AnswersRequest` is false from here on.
    _streakBehaviour->SetActivationPopupAlreadyShown();
    // `playCallback` is captured by value, because the caller's reference may be gone when the
    // hide calls back. An empty one means a plain close. The callback runs before the closing is
    // reported, so `OpenLevel` has cleared the popup queue by then.
    const auto closed = [this, playCallback] {
        if (playCallback)
            playCallback();
        ReportClosed();
    };
    HidePanel(closed, AnimationDuration);
}

void WinningStreakTierActivationPanel::OpenLevel()
{
    PopupManager::Instance().ClearQueue();
    DataManager::Get()->OpenLevel(false);
}

}
