/*
 * Puts a streak popup into the popup manager's queue and takes it out again, with one flag that
 * tells whether it is queued.
 */
#include "scenes/streak/streak_popup.h"

#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/hub/data_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/streak/winning_streak_controller.h"

namespace Tumbletile
{

void StreakPopup::SendMyselfToPopup()
{
    if (_sentToPopupsManager || !AnswersRequest())
        return;
    PopupManager::Instance().AddPopupHandler(this);
    _sentToPopupsManager = true;
}

void StreakPopup::RemoveMyselfFromPopup()
{
    PopupManager::Instance().RemovePopupHandler(this);
    _sentToPopupsManager = false;
}

void StreakPopup::ReportClosed()
{
    // A popup that was opened without the queue must not report a closing to the manager. Removal
    // clears the flag, so a second call does nothing either.
    if (!_sentToPopupsManager)
        return;
    RemoveMyselfFromPopup();
    PopupManager::Instance().OnPopupClosed();
}

void StreakPopup::CompleteStreakInfoTutorial()
{
    const auto step = DataManager::Get()->GetWinningStreakController().StreakInfoTutorialStep();
    step->isTutorialComplete = true;
    step->isTutorialStepRunning = false;
}

}
