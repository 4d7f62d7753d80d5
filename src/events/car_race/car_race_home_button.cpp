/*
 * Switches the home screen's race button between an attention icon for a race waiting to start,
 * the player's place, and neither while locked or offline. A change of connection applies the
 * stored state again, and a flight animation plays once each time it is armed.
 */
#include "events/car_race/car_race_home_button.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_data_manager.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void CarRaceHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                   Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    _ui.collectedItemAnimation->Prepare(_ui.collectableImage, _ui.startTarget);
}

void CarRaceHomeButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    if (const auto record = CarRaceDataManager::Get())
        SetWaitingStart(record->GetWaitingStart());
}

// Icon and place exclude each other. Without a controller the button counts as neither offline nor
// locked, and follows the argument.
void CarRaceHomeButton::SetWaitingStart(bool show)
{
    const bool offline = _challengeController && !_challengeController->HasConnection();
    if (offline || (_challengeController && _challengeController->IsLocked()))
        return ShowLocked();
    _ui.attentionIcon->SetActive(show);
    _ui.rankText->Owner()->Parent()->SetActive(!show);
}

void CarRaceHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
    _ui.rankText->Owner()->Parent()->SetActive(false);
}

// The rank counts from 0 here, so 0 shows as 1, unlike the footer's ranks, which start at 1.
void CarRaceHomeButton::UpdateRank(int rank)
{
    _ui.rankText->SetText(ToText(rank + 1));
}

Task<> CarRaceHomeButton::AnimateSynchronous()
{
    // The flag is cleared before the flight is awaited, so a call made meanwhile returns at once.
    if (!std::exchange(_willAnimate, false))
        co_return;
    _ui.collectedItemAnimation->UpdateText("1");
    co_await _ui.collectedItemAnimation->Fly(this, _ui.startTarget, _ui.endTarget, _ui.timings);
}

}
