/*
 * Records that the offer has been shown as a popup and puts the next one off.
 */
#include "store/no_ads/no_ads_panels.h"

#include "metagame/hub/data_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_data_manager.h"

namespace Tumbletile
{

void NoAdsViewActivator::OnShow()
{
    _challengeController->EnableButtonsOnScreen(false);
    ChallengeActivatorPanel::OnShow();

    const auto record = _challengeController->GetDataManager().As<NoAdsDataManager>();
    // Stored so that WaitForProducts switches the buttons on again after a restart.
    record->SetButtonsAreOn(true);
    record->SetInterstitialShown(false);
    // Shown at level 30, the popup is held back until level 50.
    record->SetNextShowLevel(DataManager::Get()->GlobalLevelIndex() + NoAdsController::LevelsBetweenPopups);
}

}
