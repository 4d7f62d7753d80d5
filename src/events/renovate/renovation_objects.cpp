/*
 * Switches the pictures of a themed room between shown and hidden, animated or at once. A step
 * controller walks its substeps in order, either as a timed sequence or straight to the final
 * state each one names, and both ways end in Show or Hide on the substep's picture, which drives
 * animator triggers and active flags. Step controllers and RenovationObject each keep one routine
 * and stop it before a new change, so an older animation can't overrule a newer state.
 */
#include "events/renovate/renovation_objects.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void RenovationObject::Show(bool useAnimation)
{
    // A hide still under way would otherwise switch the picture off up to 1.2 seconds after it was
    // shown.
    _objectDisappearRoutine.Stop();
    _ui.appearParticles->SetActive(false);
    _ui.disappearParticles->SetActive(false);
    _ui.targetImage->SetActive(true);
    if (useAnimation)
    {
        _ui.targetAnim->SetTrigger(Appear);
        _ui.appearParticles->SetActive(true);
    }
    else
    {
        _ui.targetAnim->SetTrigger(AppearImmediately);
    }
}

void RenovationObject::Hide(bool useAnimation)
{
    _objectDisappearRoutine.Stop();
    if (useAnimation)
    {
        _objectDisappearRoutine = StartRoutine(HideWithAnimationRoutine());
        return;
    }
    _ui.targetImage->SetActive(false);
    _ui.appearParticles->SetActive(false);
    _ui.disappearParticles->SetActive(false);
}

Task<> RenovationObject::HideWithAnimationRoutine()
{
    _ui.targetAnim->Owner()->SetActive(true);
    _ui.appearParticles->SetActive(false);
    _ui.disappearParticles->SetActive(false);
    _ui.targetAnim->SetTrigger(Disappear);
    // The puff starts 0.2 seconds into the disappearing animation and gets one second before
    // everything is switched off.
    co_await Delay(0.2);
    _ui.disappearParticles->SetActive(true);
    co_await Delay(1);
    Hide(false);
}

void CleanAnimationController::Show(bool useAnimation)
{
    Fire(useAnimation ? AnimateTrigger : ShowTrigger);
}

void CleanAnimationController::Hide(bool)
{
    // Hiding has a single trigger, so the animation flag makes no difference here.
    Fire(HideTrigger);
}

void CleanAnimationController::Fire(const char* trigger) const
{
    if (_anim)
        _anim->SetTrigger(trigger);
    if (_animOverlay)
        _animOverlay->SetTrigger(trigger);
}

void RenovationStepObjectController::Substep::BringToFinalState(bool show) const
{
    // Showing a step can mean hiding a picture: a substep whose finalStateOnShow is Hide
    // disappears when its step is shown.
    const SubStepFinalState state = show ? description.finalStateOnShow : description.finalStateOnHide;
    if (state == SubStepFinalState::Hide)
        renovationObject->Hide(false);
    else
        renovationObject->Show(false);
}

void RenovationStepObjectController::Show(bool useAnimation)
{
    _showObjectsSequenceRoutine.Stop();
    if (useAnimation)
        _showObjectsSequenceRoutine = StartRoutine(ShowObjectsSequence());
    else
        ToggleStep(true);
}

void RenovationStepObjectController::Hide()
{
    _showObjectsSequenceRoutine.Stop();
    ToggleStep(false);
}

void RenovationStepObjectController::ToggleStep(bool show) const
{
    for (const Substep& substep : _renovationSubsteps)
        substep.BringToFinalState(show);
}

Task<> RenovationStepObjectController::ShowObjectsSequence()
{
    // Delays add up, but animations aren't waited for. Substeps with delays of 0.5, 0 and 1 start
    // at 0.5, 0.5 and 1.5 seconds, and their animations may overlap.
    for (const Substep& substep : _renovationSubsteps)
    {
        if (substep.description.delay > 0)
            co_await Delay(substep.description.delay);
        if (const auto audio = DezAudioManager::Get(); audio && !substep.description.soundsToPlay.empty())
            audio->RenovateSound(substep.description.soundsToPlay);
        const Ref<RenovationObjectBase>& object = substep.renovationObject;
        switch (substep.description.animationCategory)
        {
        case SubStepAnimationCategory::Show:
            object->Show(false);
            break;
        case SubStepAnimationCategory::ShowWithAnimation:
            object->Show(true);
            break;
        case SubStepAnimationCategory::Hide:
            object->Hide(false);
            break;
        case SubStepAnimationCategory::HideWithAnimation:
            object->Hide(true);
            break;
        }
    }
}

}
