#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "events/renovate/renovate_event_content.h"

namespace Tumbletile
{

class Animator;

namespace Ui
{
class CanvasGroup;
}

/// A picture of a themed room that renovation steps change.
class RenovationObjectBase : public Component
{
public:
    virtual void Show(bool useAnimation) = 0;
    virtual void Hide(bool useAnimation) = 0;
};

/// A picture that comes with a pop and sparkles and goes with a puff.
class RenovationObject final : public RenovationObjectBase
{
public:
    struct Wiring
    {
        Ref<SceneObject> targetImage;
        Ref<Animator> targetAnim;
        Ref<SceneObject> appearParticles;
        Ref<SceneObject> disappearParticles;
    };

    static constexpr const char* Disappear = "Disappear";
    static constexpr const char* Appear = "Appear";
    static constexpr const char* AppearImmediately = "Appear_Immediately";

    explicit RenovationObject(Wiring wiring) : _ui(std::move(wiring)) {}

    void Show(bool useAnimation) override;
    void Hide(bool useAnimation) override;
    void Show() { Show(false); }
    void ShowWithAnimation() { Show(true); }
    void Hide() { Hide(false); }
    void HideWithAnimation() { Hide(true); }

private:
    Task<> HideWithAnimationRoutine();

    Wiring _ui;
    Routine _objectDisappearRoutine;
};

/// Dirt over the room, scrubbed away by one or two animators.
class CleanAnimationController final : public RenovationObjectBase
{
public:
    static constexpr const char* HideTrigger = "Hide";
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* AnimateTrigger = "Animate";

    /// Either may be empty.
    CleanAnimationController(Ref<Animator> anim, Ref<Animator> animOverlay)
        : _anim(std::move(anim)), _animOverlay(std::move(animOverlay))
    {
    }

    void Show(bool useAnimation) override;
    void Hide(bool useAnimation) override;

private:
    void Fire(const char* trigger) const;

    Ref<Animator> _anim;
    Ref<Animator> _animOverlay;
};

/// All that changes in the room when one step is done, played as a timed sequence or set at once to its end. Step 0
/// is the room as the player finds it.
class RenovationStepObjectController final : public Component
{
public:
    struct Substep
    {
        RenovationStepSubstep description;
        Ref<RenovationObjectBase> renovationObject;

        void BringToFinalState(bool show) const;
    };

    RenovationStepObjectController(int stepId, float animationDuration, std::vector<Substep> substeps)
        : _stepId(stepId), _animationDuration(animationDuration), _renovationSubsteps(std::move(substeps))
    {
    }

    void Show() { Show(false); }
    void ShowWithAnimation() { Show(true); }
    void Show(bool useAnimation);
    void Hide();
    void ToggleStep(bool show) const;
    int GetId() const { return _stepId; }
    float GetAnimationDuration() const { return _animationDuration; }

private:
    Task<> ShowObjectsSequence();

    int _stepId;
    float _animationDuration;
    std::vector<Substep> _renovationSubsteps;
    Routine _showObjectsSequenceRoutine;
};

}
