/*
 * Ties the row of cards to the main panel's opening and closing; the activator ends the first
 * showing and opens that panel.
 */
#include "store/endless_sale/endless_sale_panels.h"

#include "challenges/core/challenge_data_manager.h"
#include "engine/ui/button.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_machine.h"

namespace Tumbletile
{

void EndlessSaleViewActivator::SetUp()
{
    _challengeController->GetDataManager()->SetFirstTimeShowing(false);
    _challengeController->EnableButtonsOnScreen(false);
    _challengeController->GetMainPanel()->OnShow({});
}

void EndlessSaleViewMain::OnShow(Callback)
{
    // Built before the base shows the panel, so that it opens with its cards in place.
    _challengeController.As<EndlessSaleController>()->CreateNewPage();
    ChallengeMainPanel::OnShow({});
}

void EndlessSaleViewMain::OnClose(bool instant, Callback)
{
    ChallengeMainPanel::OnClose(instant, [machine = _machine] { machine->ReleaseActivePieces(); });
}

}
