#pragma once

#include "challenges/widgets/home_button_animation_timings.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>

namespace Tumbletile
{

class Animator;
class LocalizedRichText;
struct RenovateTierStepSaveData;

namespace Ui
{
class Button;
class CanvasGroup;
class Image;
class Label;
}

/// The button of one renovation step in the room: its tool and call to action, the tools collected against those
/// needed, a fly-in of the tools won since the player last looked, and the claim once the step is complete. The room
/// takes it from a pool for each setup.
class RenovationButtonController final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> icon;
        Ref<Ui::Button> iconButton;
        Ref<Animator> iconAnimator;
        Ref<SceneObject> bubble;
        Ref<Ui::Button> button;
        Ref<Ui::CanvasGroup> buttonCG;
        Ref<Ui::Label> amountCollected;
        Ref<LocalizedRichText> localizedText;
        float targetScale = 1;
        float targetScaleUpAnimation = 1.15f;
        HomeButtonAnimationTimings timings = {};
        Ref<SceneObject> animationStart;
        Ref<SceneObject> objectToBeAnimated;
        Ref<Ui::CanvasGroup> objectToBeAnimatedcCanvasGroup;
        Ref<Ui::Image> animatedIcon;
        Ref<Ui::Label> amountObtained;
    };

    static constexpr const char* ShakeTrigger = "Shake";

    explicit RenovationButtonController(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Sprite sprite, const RenovateTierStepSaveData& step, int previous, float delay,
               const std::string& localisationKey, const std::string& localisationFallback,
               std::function<void()> clickedCallback, std::function<void()> clickedCallbackAfterAnimation,
               std::function<void()> onStepCollectedCollectablesAnimationCompleted,
               std::function<void()> onClickedBeforeCompletion, bool playSound);
    void ToggleButton(bool show, bool animate);
    void Shake();
    int StepId() const { return _stepId; }

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupButtonVisuals(int current, int total);
    Task<> CollectablesObtainedAnimation();
    Task<> OnButtonClicked();

    Wiring _ui;
    int _stepId = 0;
    int _collected = 0;
    int _previous = 0;
    int _required = 0;
    float _delay = 0;
    std::function<void()> _collectableAnimatedCallback;
    std::function<void()> _onClickedCallback;
    std::function<void()> _onClickedCallbackAfterAnimation;
    std::function<void()> _onClickedBeforeCompletion;
    bool _playSound = false;
    Routine _flyIn;
};

}
