/*
 * Acts for two gem challenge panels at the moment they are shown. The activator joins the week
 * before it appears, while the ended one closes the expired week and at once reports itself
 * closed, so the popup queue isn't held up.
 */
#include "challenges/core/base_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_view_activator.h"
#include "events/gem_challenge/gem_challenge_view_ended.h"
#include "metagame/popups/popup_manager.h"

namespace Tumbletile
{

void GemChallengeViewActivator::OnShow()
{
    SetUp();
    ChallengeActivatorPanel::OnShow();
}

void GemChallengeViewActivator::SetUp()
{
    if (_challengeController->IsUnlocked())
        _challengeController.As<GemChallengeController>()->OnActivateChallenge();
}

void GemChallengeViewEnded::OnShow(Callback)
{
    _challengeController.As<GemChallengeController>()->EndExpiredWeek();
    PopupManager::Instance().OnPopupClosed({});
}

}
