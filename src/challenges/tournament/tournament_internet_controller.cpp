/*
 * Switches between a spinner, a no-connection page and the normal page. ShowCorrectScreen runs as
 * a routine that pauses on the spinner, TryInternetAgain starts it afresh, and Closed ends it. The
 * record must be set beforehand.
 */
#include "challenges/tournament/tournament_internet_controller.h"

#include "challenges/tournament/tournament_data_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void TournamentInternetController::OnCreate()
{
    _ui.tryInternetAgain->OnClick.Add(this, &TournamentInternetController::TryInternetAgain);
}

Task<> TournamentInternetController::ShowCorrectScreen()
{
    _ui.noInternetTab->SetActive(false);
    _ui.normalTab->SetActive(false);
    _ui.spinnerTab->SetActive(true);
    if (!AppTime::Get()->OnlineTimeConnected())
    {
        _ui.spinnerTab->SetActive(false);
        _ui.noInternetTab->SetActive(true);
        co_return;
    }
    if (_record->GetIsSecondLoad())
        co_await Delay(LaterWaitSeconds);
    else
    {
        // Marked before the wait, so reopening during it already gets the shorter one.
        _record->SetSecondLoad();
        _record->Save();
        co_await Delay(FirstWaitSeconds);
    }
    _ui.spinnerTab->SetActive(false);
    _ui.normalTab->SetActive(true);
}

void TournamentInternetController::TryInternetAgain()
{
    StartRoutine(ShowCorrectScreen());
}

void TournamentInternetController::Closed()
{
    // Stopped first, or a routine still waiting would later show the normal page after closing.
    StopAllRoutines();
    _ui.spinnerTab->SetActive(false);
    _ui.noInternetTab->SetActive(false);
    _ui.normalTab->SetActive(false);
}

}
