#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "scenes/interfaces/home_animations.h"

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;

/// The jigsaw's button on the home and the results screen. It marks a puzzle waiting to start or pieces waiting to be
/// placed, and flies "+1" into itself after a level that earned a piece.
class JigsawHomeButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Ref<SceneObject> claimIcon;
        Ref<SceneObject> attentionIcon;
        Ref<CollectedItemAnimationHomeScreen> collectedItemAnimation;
        Sprite collectableImage;
        HomeButtonWithCircularBarAnimationTimings timings;
    };

    static constexpr const char* one = "1";

    explicit JigsawHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;

    /// Offline or locked, the mark stays hidden.
    void SetWaitingStart(bool show);
    void CheckForAttentionIcon();
    void ShowLocked();
    void SetWillAnimateAndCollectablesAmount() { _willAnimate = true; }
    bool WillAnimate() const { return _willAnimate; }
    bool ShowsAttention() const { return _ui.attentionIcon->ActiveSelf(); }

    void HasInternetConnection(bool isConnected) override;
    Task<> AnimateSynchronous() override;

private:
    Wiring _ui;
    bool _willAnimate = false;
};

}
