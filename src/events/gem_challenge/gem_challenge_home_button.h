#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "scenes/interfaces/home_animations.h"

#include <array>

namespace Tumbletile
{

class CircularProgressBar;
class CollectedItemAnimationHomeScreen;
class GemChallengeController;

/// The gem challenge's button on the home and the results screen: a ring towards the next chest, that chest, the mark
/// of a chest to claim, and the flight of the gems of a won level.
class GemChallengeHomeButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Ref<CollectedItemAnimationHomeScreen> collectedItemAnimation;
        Sprite collectableImage;
        Ref<CircularProgressBar> circularProgressBar;
        HomeButtonWithCircularBarAnimationTimings timings;
        Ref<SceneObject> attentionIcon;
        Ref<SceneObject> claimObject;
        Ref<SceneObject> timeObject;
        /// Bronze, silver and gold: the chest to come.
        std::array<Ref<SceneObject>, 3> chests;
        Color inProgressColor;
        Color completedColor;
    };

    explicit GemChallengeHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;

    /// At once when instant; otherwise the gems since the last showing wait for `AnimateSynchronous`. A waiting flight
    /// is kept unless the animation is to be skipped.
    void UpdateView(bool instant, float fill, bool skipAnimation);
    void UpdateCircularBarAndChest(float fill);
    Task<> AnimateSynchronous() override;

private:
    GemChallengeController& Challenge() const;
    void EnableDisableIcons(bool full);

    Wiring _ui;
    int _gemsCollected = 0;
    bool _willAnimate = false;
    float _fillAmount = 0;
};

}
