#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/widgets/home_button_animation_timings.h"
#include "runtime/ordered_map.h"
#include "scenes/interfaces/home_animations.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <map>

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;
struct RenovateTierSaveData;

/// The renovate event's button on the home and the results screen: the theme's icon, a mark while the player has seen
/// the start popup but not started, a mark while a step is ready to claim, and a column of "+N" for the tools of each
/// step that a won level gave.
class RenovateHomeButton final : public ChallengeShowButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Ref<SceneObject> attentionIcon;
        Ref<SceneObject> claimIcon;
        Template<CollectedItemAnimationHomeScreen> collectedItemAnimationTemplate;
        HomeButtonAnimationTimings timings = {};
        float labelHeight = 100;
    };

    explicit RenovateHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;
    void HasInternetConnection(bool isConnected) override;
    /// Once the theme has arrived.
    void EnableOnScreen(bool ignoreRestrictions) override;

    void SetWaitingStart(bool show);
    void ShowLocked();
    void UpdateButtonImageBasedOnEvent();
    void SetupCollectableSprites(const RenovateTierSaveData& tierSaveData);
    void SetWillAnimateAndCollectablesAmount(int step, int amount);
    /// Shows the claim mark while a step of the tier has just what it needs and is not claimed.
    void CheckForAttentionIcon();
    Task<> AnimateSynchronous() override;

    /// The heights of the labels, the first on top, centred on 0.
    static std::vector<float> CalculateTokenPositions(int count, float height, float padding);
    bool IsClaimMarkShown() const;

private:
    Task<> WhenLoaded(std::function<void()> then);

    Wiring _ui;
    bool _willAnimate = false;
    std::map<int, Sprite> _collectableImages;
    OrderedMap<int, int> _itemNoWithAmount;
    float _multipleTokensPadding = 10;
};

}
