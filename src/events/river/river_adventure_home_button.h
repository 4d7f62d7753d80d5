#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "engine/tween/tween.h"
#include "scenes/interfaces/home_animations.h"

namespace Tumbletile
{

class CircularProgressBar;
class CollectedItemAnimationHomeScreen;

/// The river's button on the home and the results screen: a ring filled with the islands reached, a mark while a race
/// is offered, and a "+1" that flies in after a won level.
class RiverAdventureHomeButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Ref<SceneObject> attentionIcon;
        Ref<CircularProgressBar> circularProgressBar;
        Ref<CollectedItemAnimationHomeScreen> collectedItemAnimation;
        HomeButtonWithCircularBarAnimationTimings timings;
        Sprite collectableImage;
    };

    explicit RiverAdventureHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;
    void HasInternetConnection(bool isConnected) override;
    Task<> AnimateSynchronous() override;

    void SetWaitAnimations(bool willAnimate) { _willAnimate = willAnimate; }
    /// At once.
    void UpdateFill(float amount);
    /// Offline or locked, the mark stays off.
    void SetWaitingStart(bool show);
    void ShowLocked();

private:
    Wiring _ui;
    bool _willAnimate = false;
    float _fillAmount = 0;
};

}
