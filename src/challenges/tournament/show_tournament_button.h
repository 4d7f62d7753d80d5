#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "engine/scene/template.h"
#include "scenes/interfaces/home_animations.h"

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;
class TournamentController;

namespace Ui
{
class RectTransform;
}

/// The tournament's button on the home and the results screen. It shows the player's rank once they have a score,
/// and the stars of the last won level flying into it.
class ShowTournamentButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<Ui::RectTransform> startTarget;
        Ref<Ui::RectTransform> endTarget;
        Template<CollectedItemAnimationHomeScreen> collectedItemAnimationTemplate;
        Sprite collectableImage;
        HomeButtonAnimationTimings timings = {};
        /// Shown while the player has no score.
        Ref<SceneObject> amountObtainedParent;
        Ref<Ui::Label> rankText;
    };

    explicit ShowTournamentButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;

    /// `rank` counts from 0.
    void UpdateRankText(int rank);
    void HasInternetConnection(bool isConnected) override;
    void SetWillAnimateAndStarsAmount(int amount);

    Task<> AnimateSynchronous() override;

private:
    int PlayerScore() const;

    Wiring _ui;
    Ref<CollectedItemAnimationHomeScreen> _collectedItemAnimation;
    bool _willAnimate = false;
    int _starsCollected = 0;
};

}
