#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "scenes/interfaces/home_animations.h"

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;

/// The car race's button on the home and the results screen: the player's place, or a mark while a race is offered,
/// and a "+1" that flies in after a won level.
class CarRaceHomeButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<SceneObject> attentionIcon;
        /// Its parent is the badge.
        Ref<Ui::Label> rankText;
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Sprite collectableImage;
        Ref<CollectedItemAnimationHomeScreen> collectedItemAnimation;
        HomeButtonAnimationTimings timings;
    };

    explicit CarRaceHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;
    void HasInternetConnection(bool isConnected) override;

    /// Offline or locked, neither the mark nor the place shows.
    void SetWaitingStart(bool show);
    void ShowLocked();
    /// From 0 for the first place.
    void UpdateRank(int rank);
    void SetWillAnimate() { _willAnimate = true; }
    Task<> AnimateSynchronous() override;

private:
    Wiring _ui;
    bool _willAnimate = false;
};

}
