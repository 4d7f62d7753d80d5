/*
 * Shows the attention mark from the stored state and plays the collecting flight when one has been
 * asked for. A change of connection works the mark out anew from the record, and every request to
 * show it passes the same test of clock and lock.
 */
#include "events/jigsaw/jigsaw_home_button.h"

#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void JigsawHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                  Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    _ui.collectedItemAnimation->Prepare(_ui.collectableImage, _ui.startTarget);
}

void JigsawHomeButton::SetWaitingStart(bool show)
{
    // The argument is only a wish: without online time, or while the event is locked, the mark is
    // switched off even when pieces wait.
    const bool hidden = !AppTime::Get()->OnlineTimeConnected() || _challengeController->IsLocked();
    _ui.attentionIcon->SetActive(show && !hidden);
}

void JigsawHomeButton::CheckForAttentionIcon()
{
    _ui.claimIcon->SetActive(false);
}

void JigsawHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
}

void JigsawHomeButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    // The controller's data manager must be the jigsaw's own, as the result of the cast is used
    // unchecked.
    const JigsawDataManager& record = *_challengeController->GetDataManager().As<JigsawDataManager>();
    SetWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
}

Task<> JigsawHomeButton::AnimateSynchronous()
{
    if (!_willAnimate)
        co_return;
    _ui.collectedItemAnimation->UpdateText(one);
    // Cleared before the flight is awaited, so a second call during it returns at once and one
    // request gives one flight.
    _willAnimate = false;
    co_await _ui.collectedItemAnimation->Fly(this, _ui.startTarget, _ui.endTarget, _ui.timings);
}

}
