#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "runtime/ordered_map.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <array>
#include <functional>

namespace Tumbletile
{

class LocalizedRichText;
class RenovateController;
class RenovationButtonController;
class RenovationStepObjectController;
struct RenovateEventConfiguration;
struct RenovateStepButtonHolder;
struct RenovateTierSaveData;
struct RenovateTierStepSaveData;

namespace Ui
{
class Button;
class CanvasGroup;
}

/// The room that the player renovates: the objects of every claimed step, a button on the spot of each step of the
/// player's tiers, the claim with its renovation, the celebration of the finished room, the play-more bubble, the
/// shaking of the buttons and the first tier's tutorial. It holds no progress: every change goes back through the
/// controller's callbacks. The main panel keeps one for each theme and shows it while it is open.
class RenovateEventView final : public Component
{
public:
    struct Spot
    {
        const RenovateStepButtonHolder* holder;
        Ref<SceneObject> transform;
    };

    struct Wiring
    {
        /// A picture of the theme by its name.
        std::function<Sprite(const std::string&)> picture;
        std::vector<Spot> stepLocations;
        PooledTemplate<RenovationButtonController> buttonTemplate;
        /// Entry k is step type k; entry 0 the room as it is found.
        std::vector<Ref<RenovationStepObjectController>> stepAnimationObjects;
        Ref<SceneObject> confettiParticles;
        Ref<SceneObject> tutorialHand;
        Ref<SceneObject> tutorialBanner;
        Ref<LocalizedRichText> tutorialText;
        Ref<SceneObject> playMorePopup;
        /// The bubble above its spot, and the one below.
        std::array<Ref<SceneObject>, 2> playMoreSides;
        std::array<Ref<Ui::Button>, 2> playMoreButtons;
        Ref<Ui::CanvasGroup> playMoreCanvasGroup;
        float showDuration = 2.5f;
        float shakeWaitMinRange = 7;
        float shakeWaitMaxRange = 10;
        float shakeButtonWaitAnimation = 0.85f;
        /// Parts of the room, hidden at first, that come on one frame after another when it first shows, so that
        /// their pictures are not all painted in the frame in which the panel opens.
        std::vector<Ref<SceneObject>> unveilStages = {};
    };

    using StepCallback = std::function<void(int stepType)>;

    explicit RenovateEventView(Wiring wiring);

    void Setup(const RenovateTierSaveData& tierSaveData, OrderedMap<int, int> previousStepsWithAmount,
               StepCallback onStepClaimed, std::function<void()> onAnimationComplete, bool isFinalTier, bool isOpen,
               StepCallback onStepCollectedCollectablesAnimationCompleted,
               const RenovateEventConfiguration& eventConfiguration, std::function<void()> goToGame);

    void ToggleTutorial(bool show);
    void ShowPlayMore(const Spot& stepLocation);
    void OnPlayMore();
    void RestartShakeRoutine();
    /// The buttons of the last setup, in making order.
    const std::vector<Ref<RenovationButtonController>>& Buttons() const { return _cached; }
    bool IsTutorialActive() const { return _isTutorialActive; }
    const std::vector<Ref<RenovationStepObjectController>>& Steps() const { return _ui.stepAnimationObjects; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupView();
    void SetupButtons();
    void ClickedCallBack(int stepType);
    static void SendStart(RenovateController& controller);
    void AnyStepWasClaimed(int stepId);
    void ClickedCallbackAfterAnimation(int stepType);
    void UpdateHeaderAfterAnimation(float delay);
    Task<> ShowWithDelay(std::vector<Ref<RenovationStepObjectController>> steps);
    Task<> ShakeStepButtons();
    Task<> DisablePlayMore();
    Task<> ToggleAllStepButtons(bool show, bool animate, float delayBetween, int stepToIgnore);
    Task<> UpdateHeaderAfterAnimationEnded(float delay);
    Task<> Unveil();

    Wiring _ui;
    bool _isTutorialActive = false;
    bool _unveiled = false;
    const RenovateTierSaveData* _currentTierSaveData = nullptr;
    const RenovateEventConfiguration* _eventConfiguration = nullptr;
    std::vector<Ref<RenovationButtonController>> _cached;
    std::vector<int> _stepIdsToReveal;
    Routine _headerUpdate;
    StepCallback _onStepClaimed;
    std::function<void()> _onAnimationComplete;
    StepCallback _onStepCollectedCollectablesAnimationCompleted;
    std::function<void()> _onClickOnPlay;
    bool _isFinalTier = false;
    OrderedMap<int, int> _previousStepsWithAmount;
    Routine _randomShakeRoutine;
    Routine _playMoreRoutine;
    Routine _showing;
};

}
