/*
 * Runs the room of the renovate event: it puts pooled buttons on the spots of the tier's steps,
 * reveals the claimed steps and plays the change when a step is claimed. Setup stores the data and
 * callbacks first, as the room and the buttons are built from them. A tap claims the step and
 * hides the other buttons; after the button's animation the room changes, the owner's callback
 * runs and the buttons come back.
 */
#include "events/renovate/renovate_event_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "events/challenge_analytics_gate.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovation_button_controller.h"
#include "events/renovate/renovation_objects.h"
#include "foundation/logging/debug.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr float FlyInDelay = 0.15f;

void PlayActionSound()
{
    if (const auto audio = DezAudioManager::Get())
        audio->ActionButtonPressed();
}

}

RenovateEventView::RenovateEventView(Wiring wiring) : _ui(std::move(wiring)) {}

void RenovateEventView::OnStart()
{
    for (const Ref<Ui::Button>& play : _ui.playMoreButtons)
        play->OnClick.Add(this, &RenovateEventView::OnPlayMore);
}

void RenovateEventView::OnEnable()
{
    if (!std::exchange(_unveiled, true))
        StartRoutine(Unveil());
    _ui.confettiParticles->SetActive(false);
    _ui.playMorePopup->SetActive(false);
    RestartShakeRoutine();
}

Task<> RenovateEventView::Unveil()
{
    for (const Ref<SceneObject>& stage : _ui.unveilStages)
    {
        co_await NextFrame();
        stage->SetActive(true);
    }
}

// Lowering the tutorial's flag as well lets the next SetupView show it again. OnEnable starts the
// shaking anew.
void RenovateEventView::OnDisable()
{
    ToggleTutorial(false);
    _randomShakeRoutine.Stop();
}

// The tier data and the configuration are kept as pointers, so both have to outlive the view's use
// of them, which goes on in later taps and routines. With isOpen false the room's objects stay as
// they are and only the buttons are rebuilt.
void RenovateEventView::Setup(const RenovateTierSaveData& tierSaveData, OrderedMap<int, int> previousStepsWithAmount,
                              StepCallback onStepClaimed, std::function<void()> onAnimationComplete, bool isFinalTier,
                              bool isOpen, StepCallback onStepCollectedCollectablesAnimationCompleted,
                              const RenovateEventConfiguration& eventConfiguration, std::function<void()> goToGame)
{
    _currentTierSaveData = &tierSaveData;
    _previousStepsWithAmount = std::move(previousStepsWithAmount);
    _onStepClaimed = std::move(onStepClaimed);
    _onAnimationComplete = std::move(onAnimationComplete);
    _isFinalTier = isFinalTier;
    _onStepCollectedCollectablesAnimationCompleted = std::move(onStepCollectedCollectablesAnimationCompleted);
    _eventConfiguration = &eventConfiguration;
    _onClickOnPlay = std::move(goToGame);
    // The panel sets its room up before it opens, while the room is not on the screen yet.
    if (isOpen)
        SetupView();
    SetupButtons();
}

void RenovateEventView::SetupView()
{
    // Step 0 is in the list from the start, so with steps 1 and 3 claimed it holds 0, 1 and 3.
    _stepIdsToReveal.assign(1, 0);
    for (const RenovateTierStepSaveData& step : _currentTierSaveData->stepData)
    {
        if (step.claimed)
            _stepIdsToReveal.push_back(step.stepType);
    }
    for (const Ref<RenovationStepObjectController>& step : _ui.stepAnimationObjects)
        step->Hide();
    _ui.stepAnimationObjects.at(0)->Show();
    std::vector<Ref<RenovationStepObjectController>> reveal;
    for (const Ref<RenovationStepObjectController>& step : _ui.stepAnimationObjects)
    {
        if (std::ranges::find(_stepIdsToReveal, step->GetId()) != _stepIdsToReveal.end())
            reveal.push_back(step);
    }
    if (Owner()->ActiveInHierarchy())
    {
        _showing = StartRoutine(ShowWithDelay(std::move(reveal)));
    }
    else
    {
        for (const Ref<RenovationStepObjectController>& step : reveal)
            step->Show();
    }
    if (_currentTierSaveData->tierNumber == 0)
        ToggleTutorial(true);
    else
        _ui.tutorialHand->SetActive(false);
}

Task<> RenovateEventView::ShowWithDelay(std::vector<Ref<RenovationStepObjectController>> steps)
{
    co_await NextFrame();
    // An exception ends the reveal at the step that threw, and is logged instead of leaving the
    // routine.
    try
    {
        for (const Ref<RenovationStepObjectController>& step : steps)
            step->Show();
    }
    catch (const std::exception& error)
    {
        Debug::LogError(std::string("Renovate room: ") + error.what());
    }
}

void RenovateEventView::SetupButtons()
{
    for (const Ref<RenovationButtonController>& button : _cached)
        PoolManager::Return(button);
    _cached.clear();
    // At most one button gets the sound: the first whose amount differs from the one seen before.
    // If step 1 goes from 2 to 4 and step 2 from 0 to 1, only step 1 gets it. A step with no
    // earlier amount counts from 0.
    bool soundGiven = false;
    for (const RenovateTierStepSaveData& step : _currentTierSaveData->stepData)
    {
        const int stepType = step.stepType;
        // Spots start at step type 1, so type 3 uses entry 2; at() throws for a type that has no
        // spot.
        const Spot& spot = _ui.stepLocations.at(static_cast<std::size_t>(stepType - 1));
        if (_currentTierSaveData->tierNumber > 0 && step.claimed)
            continue;
        const Ref<RenovationButtonController> button =
            PoolManager::InstantiatePooledObject(_ui.buttonTemplate, spot.transform);
        const RenovateStep* look = _eventConfiguration->GetStep(stepType);
        if (!look)
            throw InvalidOperationException("Renovate room has no look for its step");
        const int* seen = _previousStepsWithAmount.Find(stepType);
        const int previous = seen ? *seen : 0;
        const bool playSound = !soundGiven && step.currentAmount != previous;
        soundGiven = soundGiven || playSound;
        const RenovateStep& stepLook = *look;
        // The callbacks outlive this loop: the step type is captured by value, but the spot by
        // reference into _ui.stepLocations, which must not change size while the buttons are in
        // use.
        button->Setup(
            _ui.picture(stepLook.icon), step, previous, FlyInDelay, stepLook.callToActionLocalised,
            stepLook.localizedFallbackValue, [this, stepType] { ClickedCallBack(stepType); },
            [this, stepType] { ClickedCallbackAfterAnimation(stepType); },
            [this, stepType] {
                if (_onStepCollectedCollectablesAnimationCompleted)
                    _onStepCollectedCollectablesAnimationCompleted(stepType);
            },
            [this, &spot] { ShowPlayMore(spot); }, playSound);
        _cached.push_back(button);
    }
}

void RenovateEventView::ClickedCallBack(int stepType)
{
    PlayActionSound();
    if (_onStepClaimed)
        _onStepClaimed(stepType);
    AnyStepWasClaimed(stepType);
    const auto controller = RenovateController::Get();
    controller->CheckButtonsForAttentionIcon();
    const auto record = RenovateDataManager::Get();
    // This comes before the key check because SendStart stores that key, so the claim of step 1
    // can report its state too. Without the key no state is sent.
    if (stepType == 1)
        SendStart(*controller);
    if (!Prefs::HasKey(RenovateController::StateKey))
        return;
    // The record holds the highest step and is not lowered here: on a fresh record, claiming step
    // 3 and then step 2 sends 3 both times.
    int sent = record->GetCurrentAnalyticsStep();
    if (stepType > sent)
    {
        sent = stepType;
        record->SetCurrentAnalyticsStep(stepType);
    }
    ChallengeAnalyticsGate::SendState(RenovateController::StateKey, ToText(sent));
}

void RenovateEventView::SendStart(RenovateController& controller)
{
    std::string period;
    try
    {
        period = controller.FindCurrentActivePeriod();
    }
    catch (const InvalidOperationException& error)
    {
        // A room left open past the end of its window keeps the claim, which is paid as the end is shown; the
        // window has no period left, so the claim is not reported as a start.
        Debug::LogWarning(error.what());
        return;
    }
    Prefs::SetString(RenovateController::StateKey, period);
    ChallengeAnalyticsGate::SendStart(controller.Report("1"));
}

void RenovateEventView::AnyStepWasClaimed(int stepId)
{
    ToggleTutorial(false);
    StartRoutine(ToggleAllStepButtons(false, true, 0, stepId));
}

void RenovateEventView::ClickedCallbackAfterAnimation(int stepType)
{
    // No offset here, since entry 0 is the room as found: step type 2 plays entry 2, though its
    // spot is entry 1.
    const Ref<RenovationStepObjectController>& step = _ui.stepAnimationObjects.at(static_cast<std::size_t>(stepType));
    step->ShowWithAnimation();
    UpdateHeaderAfterAnimation(step->GetAnimationDuration());
}

void RenovateEventView::UpdateHeaderAfterAnimation(float delay)
{
    // A claim made while an earlier update is still waiting replaces it, so the header follows the
    // later claim's animation.
    _headerUpdate.Stop();
    _headerUpdate = StartRoutine(UpdateHeaderAfterAnimationEnded(delay));
}

Task<> RenovateEventView::UpdateHeaderAfterAnimationEnded(float delay)
{
    // Settled before the waits, so changes to the tier during them do not matter. With a duration
    // of 1 the callback runs after 1 second, or after 0.5 + 2 = 2.5 seconds when the final tier is
    // complete.
    const bool celebrate = _isFinalTier && _currentTierSaveData->AreAllTierStepsComplete();
    if (!celebrate)
    {
        co_await Delay(delay);
    }
    else
    {
        co_await Delay(delay * 0.5);
        if (const auto audio = DezAudioManager::Get())
        {
            audio->LevelClearFirstTrySfx1();
            audio->RenovateComplete();
        }
        _ui.confettiParticles->SetActive(true);
        co_await Delay(2);
    }
    if (_onAnimationComplete)
        _onAnimationComplete();
    co_await Delay(1);
    // The id −1 leaves no button out. The list is read only now, so if the callback has run Setup,
    // the new buttons are the ones shown.
    co_await ToggleAllStepButtons(true, true, 0.25f, -1);
}

Task<> RenovateEventView::ToggleAllStepButtons(bool show, bool animate, float delayBetween, int stepToIgnore)
{
    // Copied because Setup can refill the list during the waits below, which would break a loop
    // over the list itself.
    const std::vector<Ref<RenovationButtonController>> buttons = _cached;
    for (const Ref<RenovationButtonController>& button : buttons)
    {
        if (!button || button->StepId() == stepToIgnore)
            continue;
        button->ToggleButton(show, animate);
        if (delayBetween > 0)
            co_await Delay(delayBetween);
        else
            co_await NextFrame();
    }
}

void RenovateEventView::RestartShakeRoutine()
{
    _randomShakeRoutine.Stop();
    _randomShakeRoutine = StartRoutine(ShakeStepButtons());
}

Task<> RenovateEventView::ShakeStepButtons()
{
    // Runs until it is stopped. With a gap of 0.85, three buttons have their turns 0.85, 1.7 and
    // 2.55 seconds after the random wait. A hidden button still takes up its gap but does not
    // shake.
    while (true)
    {
        co_await Delay(Random::Range(_ui.shakeWaitMinRange, _ui.shakeWaitMaxRange));
        const std::vector<Ref<RenovationButtonController>> buttons = _cached;
        for (const Ref<RenovationButtonController>& button : buttons)
        {
            co_await Delay(_ui.shakeButtonWaitAnimation);
            if (button && button->Owner()->ActiveInHierarchy())
                button->Shake();
        }
    }
}

void RenovateEventView::ShowPlayMore(const Spot& stepLocation)
{
    // A fade still running is finished first, or it would go on changing the alpha that is set to
    // 1 below.
    Tweens::Complete(_ui.playMoreCanvasGroup);
    const auto [x, y] = stepLocation.holder->GetPlayMorePopupPosition();
    Ui::RectTransform::Of(*_ui.playMorePopup).SetAnchoredPosition({x, y});
    const PlayPopupPlacement placement = stepLocation.holder->whereToPlacePopup;
    const bool below = placement == PlayPopupPlacement::Bottom || placement == PlayPopupPlacement::BottomLeft ||
                       placement == PlayPopupPlacement::BottomRight;
    _ui.playMoreSides[0]->SetActive(!below);
    _ui.playMoreSides[1]->SetActive(below);
    _ui.playMorePopup->SetActive(true);
    _ui.playMoreCanvasGroup->SetAlpha(1);
    // A second tap stops the earlier countdown, so the bubble stays for the full showDuration
    // again.
    _playMoreRoutine.Stop();
    _playMoreRoutine = StartRoutine(DisablePlayMore());
}

Task<> RenovateEventView::DisablePlayMore()
{
    co_await Delay(_ui.showDuration);
    co_await Tweens::Fade(_ui.playMoreCanvasGroup, 0, 1).AsTask();
    _ui.playMorePopup->SetActive(false);
}

void RenovateEventView::OnPlayMore()
{
    PlayActionSound();
    if (_onClickOnPlay)
        _onClickOnPlay();
}

void RenovateEventView::ToggleTutorial(bool show)
{
    if (show == _isTutorialActive)
        return;
    _ui.tutorialHand->SetActive(show);
    _ui.tutorialBanner->SetActive(show);
    _isTutorialActive = show;
}

}
