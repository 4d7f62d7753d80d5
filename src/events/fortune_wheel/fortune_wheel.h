#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "kit/palette.h"
#include "runtime/event.h"
#include "runtime/random.h"
#include "runtime/task.h"

#include <functional>
#include <map>

namespace Tumbletile
{

class FortuneWheelPiece;
class FortuneWheelWofPointerAnimation;
struct FortuneWheelConfiguration;

namespace Ui
{
class Button;
class Image;
class Label;
class RectTransform;
class Toggle;
}

/// What holds the wheel's rewards: the main panel. The wheel knows only slots.
class IFortuneWheelRewardsHolder
{
public:
    virtual ~IFortuneWheelRewardsHolder() = default;

    virtual Task<> GiveRewardAnimation(int slotIndex) = 0;
    virtual Task<> IncreaseRewardAmount(int slotIndex, std::function<void()> pieceShineAnimation) = 0;
};

/// The wheel in the fortune wheel's panel: its coloured slots, the draw of each spin, the long eased turn onto the
/// drawn slot, the lights, the rays, the pointer and the spin button.
class FortuneWheel final : public Component
{
public:
    struct Wiring
    {
        Template<FortuneWheelPiece> wheelPiece;
        /// The disc of slices that turns.
        Ref<SceneObject> piecesParent;
        /// The reward views, turned with the slices.
        Ref<SceneObject> rewardsParent;
        Ref<Ui::Button> spinButton;
        Ref<SceneObject> watchAdImage;
        Ref<Ui::Label> spinButtonText;
        /// The label's look while the button can be tapped, and while it cannot.
        Tone interactableMaterial = Tone::Go;
        Tone nonInteractableMaterial = Tone::Muted;
        /// One for each spin of the day.
        Template<Ui::Toggle> wofTryToggleTemplate;
        Ref<SceneObject> wofTriesParent;
        Ref<SceneObject> raysImage;
        Ref<FortuneWheelWofPointerAnimation> wofPointerAnimation;
        std::vector<Ref<Ui::Image>> outerRingLights;
        std::vector<Ref<Ui::Image>> innerRingLights;

        /// Where the reward views sit, as a share of the disc's half width.
        float rewardRadiusPosition = 0.68f;
        float spinDuration = 10;
        /// Full turns of a spin.
        int spins = 10;
        Curve spinCurve;
        /// The share of half a slot by which the wheel turns past the slot before it settles.
        float overshoot = 0.1f;
        float flashingTime = 0.2f;
        float alternateTime = 0.4f;
    };

    Event<> OnPressedSpinButton;
    /// Raised before the wheel turns.
    Event<int> OnWillGiveRewardWithIndexEvent;
    Event<int> OnCurrentSpinIncreasedEvent;
    /// Raised however the spin ends.
    Event<> OnSpinCompleted;

    explicit FortuneWheel(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Once, by the panel, with the number of slots.
    void Initialize(int rewardsCount, const FortuneWheelConfiguration& configuration,
                    IFortuneWheelRewardsHolder& rewardsHolder, std::function<void(bool)> setWaitForUpdates,
                    std::function<void()> setTimeSpinButtonPressed);

    void SetupBeforeShow();
    void OnShow();
    void StopAnimations();
    void SetupButton();
    void SetButtonStyleAndInteractability(bool interactable);

    void SpinWheel();
    void SpinWheelRewarded();
    void OnRewardCanceled();

    /// Draws the slot of the next spin; marks the chest as won when it comes out.
    int GetNextIndexReward();
    void SetCurrentSpin(int currentSpin, bool collected);
    void IncreaseCurrentSpin();
    bool UseVipOrChestGrantedProbability() const;

    void UpdateRemainingSpinsWofs();
    void SetRewardPosition(int slotIndex, Ui::RectTransform& reward, bool rotateTowardsCenter);
    float GetRewardScale(int slotIndex) const;
    void SetRewardsParentRotation();
    /// Forgets the placed views, so that new ones can be placed.
    void Reset() { _rewardRectTransforms.clear(); }
    void EnableLights(bool on);

    /// Slot to its centre's angle, clockwise from the top, in degrees.
    const std::map<int, float>& PiecesAngles() const { return _piecesAngles; }
    bool IsSpinning() const { return _spinning; }

private:
    void GenerateWheel(int count);
    Task<> Spin();
    Task<> TurnTo(int slot);
    Sequence AlternateLights(const std::vector<Ref<Ui::Image>>& lights, bool reversed);
    Sequence FlashingLights();
    /// Puts the button and the panel back as before the spin, whether it finished or not.
    void EndSpin();

    Wiring _ui;
    const FortuneWheelConfiguration* _configuration = nullptr;
    IFortuneWheelRewardsHolder* _rewardsHolder = nullptr;
    std::function<void(bool)> _setWaitForUpdates;
    std::function<void()> _setTimeSpinButtonPressed;

    int _piecesCount = 0;
    float _angleStep = 0;
    std::map<int, Ref<FortuneWheelPiece>> _activePieces;
    std::map<int, float> _piecesAngles;
    std::map<int, Vector2> _piecesPositions;
    std::map<int, Ref<Ui::RectTransform>> _rewardRectTransforms;
    std::vector<Ref<Ui::Toggle>> _wofTries;

    int _currentSpin = 0;
    bool _chestCollected = false;
    bool _spinning = false;
    Sequence _alternateOuterLightsSequence;
    Sequence _alternateInnerLightsSequence;
    Sequence _flashingSequence;
    Sequence _raysTween;
};

}
