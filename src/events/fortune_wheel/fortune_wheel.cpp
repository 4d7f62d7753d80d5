/*
 * Draws a wheel of equal slots, runs its lights and plays one spin at a time. Initialize lays out
 * the pieces and the row of try toggles, SetupBeforeShow resets the turn and starts the idle
 * animations, and SetupButton decides from _currentSpin whether a press spins at once, asks for a
 * video first or is switched off. A spin draws its slot before anything turns, so the animation
 * leads to a result already settled. Pieces and rewards hang under two parents that are turned
 * alike, and the rewards holder plays the giving of the prize.
 */
#include "events/fortune_wheel/fortune_wheel.h"

#include "ads/helper/rewarded_video_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "events/fortune_wheel/fortune_wheel_piece.h"
#include "events/fortune_wheel/fortune_wheel_pointer_animation.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "store/vip/vip.h"

#include <cmath>
#include <numbers>

namespace Tumbletile
{

namespace
{

constexpr float RaysSeconds = 20;
constexpr float RaysRotation = 360;
constexpr float SettleSeconds = 1;
constexpr const char* VideoPlacement = "FortuneWheel";

void SetAlpha(const Ref<Ui::Image>& light, float alpha)
{
    Color color = light->GetColor();
    color.a = alpha;
    light->SetColor(color);
}

}

void FortuneWheel::Initialize(int rewardsCount, const FortuneWheelConfiguration& configuration,
                              IFortuneWheelRewardsHolder& rewardsHolder, std::function<void(bool)> setWaitForUpdates,
                              std::function<void()> setTimeSpinButtonPressed)
{
    // The configuration and the rewards holder are kept by address, not copied, so both must
    // outlive the wheel. They are set before GenerateWheel, which already asks the configuration
    // for the slots' colours.
    _configuration = &configuration;
    _rewardsHolder = &rewardsHolder;
    _setWaitForUpdates = std::move(setWaitForUpdates);
    _setTimeSpinButtonPressed = std::move(setTimeSpinButtonPressed);
    GenerateWheel(rewardsCount);
    for (int spin = 0; spin < configuration.maxSpinsPerDay; ++spin)
    {
        const Ref<Ui::Toggle> toggle = Instantiate(_ui.wofTryToggleTemplate, Ui::Node(_ui.wofTriesParent));
        toggle->Owner()->SetActive(true);
        _wofTries.push_back(toggle);
    }
    EnableLights(false);
}

void FortuneWheel::GenerateWheel(int count)
{
    _piecesCount = count;
    _angleStep = 360.0f / static_cast<float>(count);
    const float halfStep = _angleStep / 2;
    // rewardRadiusPosition is a share of the wheel's radius: 1 puts the rewards on the rim, 0 in
    // the centre.
    const float radius = Ui::RectTransform::Of(*_ui.piecesParent).Width() * _ui.rewardRadiusPosition * 0.5f;
    for (int slot = 0; slot < count; ++slot)
    {
        const Ref<FortuneWheelPiece> piece = Instantiate(_ui.wheelPiece, Ui::Node(_ui.piecesParent));
        const float rotation = _angleStep * static_cast<float>(slot);
        piece->Setup(rotation, 1.0f / static_cast<float>(count), _configuration->GetSlotColour(slot), halfStep);
        piece->Owner()->SetActive(true);
        _activePieces[slot] = piece;
        // With 8 slots the step is 45 degrees, so slot 0 has its middle at 22.5 and slot 2 at
        // 112.5. Sine gives x and cosine gives y, so angles start at the top and grow clockwise.
        const float centre = halfStep + rotation;
        _piecesAngles[slot] = centre;
        const float radians = centre * std::numbers::pi_v<float> / 180;
        _piecesPositions[slot] = {radius * std::sin(radians), radius * std::cos(radians)};
    }
}

// Showing.

void FortuneWheel::SetupBeforeShow()
{
    _ui.rewardsParent->SetLocalEulerAngles({0, 0, 0});
    _ui.piecesParent->SetLocalEulerAngles({0, 0, 0});
    SetupButton();
    EnableLights(false);
    // The sequences of an earlier showing must end before new ones take their handles, or both
    // would go on turning the rays and switching the lights.
    StopAnimations();
    _ui.raysImage->SetLocalEulerAngles({0, 0, 0});
    // The rays turn in steps, in time with the lights, so that the wheel is painted anew with each step of the lights
    // and not in every frame. The steps are callbacks of a sequence, as the lights are, so that the game can rest
    // between them; a tween over the whole turn would ask for every frame.
    const int steps = std::max(1, static_cast<int>(std::lround(RaysSeconds / _ui.alternateTime)));
    // With an alternateTime of 0.5 the 20 seconds make 40 steps of 9 degrees.
    const float step = RaysRotation / static_cast<float>(steps);
    _raysTween = Sequence::Create(this);
    for (int index = 0; index < steps; ++index)
    {
        const float angle = static_cast<float>(index) * step;
        _raysTween.InsertCallback(static_cast<float>(index) * _ui.alternateTime,
                                  [rays = _ui.raysImage, angle] { rays->SetLocalEulerAngles({0, 0, angle}); });
    }
    // The last callback falls one step before the end of the turn. This interval holds its angle
    // for that step; without it the next round would set the rays back to 0 at once.
    _raysTween.AppendInterval(_ui.alternateTime).SetLoops(Endless);
    _alternateOuterLightsSequence = AlternateLights(_ui.outerRingLights, false);
    _alternateInnerLightsSequence = AlternateLights(_ui.innerRingLights, true);
}

void FortuneWheel::OnShow()
{
    _ui.wofPointerAnimation->StartShiningAnimation();
}

void FortuneWheel::StopAnimations()
{
    _ui.wofPointerAnimation->StopShiningAnimation();
    _raysTween.Kill();
    _alternateOuterLightsSequence.Kill();
    _alternateInnerLightsSequence.Kill();
}

Sequence FortuneWheel::AlternateLights(const std::vector<Ref<Ui::Image>>& lights, bool reversed)
{
    const int count = static_cast<int>(lights.size());
    const int half = count / 2;
    const float step = _ui.alternateTime;
    Sequence sequence = Sequence::Create(this);
    for (int index = 0; index < half; ++index)
    {
        // One opposite pair at a time runs round the ring; the inner ring runs the other way.
        const int first = !reversed || index == 0 ? index : count - index;
        // With 8 lights the outer ring lights 0 and 4, then 1 and 5, 2 and 6, 3 and 7. The
        // reversed ring lights 0 and 4, then 7 and 3, 6 and 2, 5 and 1. The pairs are opposite
        // only when the number of lights is even.
        const int second = !reversed ? half + index : (index == 0 ? half : count - index - half);
        const float time = static_cast<float>(index) * step;
        sequence.InsertCallback(time, [lights, first, second] {
            for (const auto& light : lights)
                SetAlpha(light, 0);
            SetAlpha(lights.at(first), 1);
            SetAlpha(lights.at(second), 1);
        });
    }
    // The last pair stays on for one step, and the next round starts where it would have gone off.
    return sequence.AppendInterval(step).SetLoops(Endless);
}

Sequence FortuneWheel::FlashingLights()
{
    Sequence sequence = Sequence::Create(this);
    for (const auto* ring : {&_ui.outerRingLights, &_ui.innerRingLights})
    {
        for (const auto& light : *ring)
            sequence.Join(Tweens::Fade(light, 0, _ui.flashingTime));
    }
    // The rings are lit at the start, so the fades run from full to nothing and back again.
    // Killing the sequence leaves every light dark, whatever point the fade had reached.
    return sequence.OnStart([this] { EnableLights(true); })
        .OnKill([this] { EnableLights(false); })
        .SetLoops(Endless, LoopType::Yoyo);
}

void FortuneWheel::EnableLights(bool on)
{
    for (const auto* ring : {&_ui.outerRingLights, &_ui.innerRingLights})
    {
        for (const auto& light : *ring)
            SetAlpha(light, on ? 1.0f : 0.0f);
    }
}

// The button.

void FortuneWheel::SetupButton()
{
    // This runs before each showing and after each spin. Without removing the former handler, one
    // press would call several.
    _ui.spinButton->OnClick.RemoveAll(this);
    UpdateRemainingSpinsWofs();
    // With 1 free spin and 3 in all, _currentSpin 0 spins at once, 1 and 2 ask for a video, and 3
    // switches the button off.
    if (_currentSpin < _configuration->freeSpinsPerDay)
    {
        _ui.watchAdImage->SetActive(false);
        _ui.spinButton->OnClick.Add(this, [this] {
            _setTimeSpinButtonPressed();
            SpinWheel();
        });
        SetButtonStyleAndInteractability(true);
    }
    else if (_currentSpin < _configuration->maxSpinsPerDay)
    {
        _ui.watchAdImage->SetActive(true);
        _ui.spinButton->OnClick.Add(this, [this] {
            _setTimeSpinButtonPressed();
            SpinWheelRewarded();
        });
        SetButtonStyleAndInteractability(true);
    }
    else
    {
        _ui.watchAdImage->SetActive(false);
        SetButtonStyleAndInteractability(false);
    }
}

void FortuneWheel::SetButtonStyleAndInteractability(bool interactable)
{
    _ui.spinButton->SetInteractable(interactable);
    Kit::SetTone(_ui.spinButtonText, interactable ? _ui.interactableMaterial : _ui.nonInteractableMaterial);
}

void FortuneWheel::UpdateRemainingSpinsWofs()
{
    // With 3 spins a day and 1 used, 2 are left: toggles 0 and 1 are on and toggle 2 is off. They
    // are set without notice, as this only displays the count.
    const int left = _configuration->maxSpinsPerDay - _currentSpin;
    for (int index = static_cast<int>(_wofTries.size()) - 1; index >= 0; --index)
        _wofTries[index]->SetIsOnWithoutNotify(index < left);
}

// Spinning.

void FortuneWheel::SpinWheelRewarded()
{
    _setWaitForUpdates(true);
    // Switched off while the video is up, so that a second press can't ask for another. A
    // cancelled video gives the button back; a watched one goes on to the spin, which sets the
    // button up anew when it ends.
    SetButtonStyleAndInteractability(false);
    RewardedVideoManager::ShowRewardedVideo({
        .onRewardUser = [this] { SpinWheel(); },
        .onAdCancelled = [this] { OnRewardCanceled(); },
        .origin = VideoPlacement,
        .shouldShowMessage = true,
    });
}

void FortuneWheel::OnRewardCanceled()
{
    SetButtonStyleAndInteractability(true);
    _setWaitForUpdates(false);
}

void FortuneWheel::SpinWheel()
{
    if (_spinning)
        return;
    StartRoutine(Spin());
}

Task<> FortuneWheel::Spin()
{
    _spinning = true;
    // However the routine ends, by its end, an error or the panel's end, the button and the close button come back.
    struct Restore
    {
        FortuneWheel* wheel;
        ~Restore() { wheel->EndSpin(); }
    } restore{this};

    OnPressedSpinButton.Invoke();
    SetButtonStyleAndInteractability(false);
    // The slot is drawn before the count goes up, because its weights are looked up under the
    // number of the current spin. The spin is counted before the wheel turns, so one broken off
    // half way is still used.
    const int slot = GetNextIndexReward();
    OnWillGiveRewardWithIndexEvent.Invoke(slot);
    IncreaseCurrentSpin();
    UpdateRemainingSpinsWofs();

    // The idle sequences and the flashing set the same lights' alpha, so only one kind may run at
    // a time.
    _alternateOuterLightsSequence.Pause();
    _alternateInnerLightsSequence.Pause();
    _flashingSequence = FlashingLights();
    co_await TurnTo(slot);
    co_await _rewardsHolder->GiveRewardAnimation(slot);
    // Killed before the idle lights resume, since its end darkens both rings and would wipe out a
    // pair just lit.
    _flashingSequence.Kill();
    _alternateOuterLightsSequence.Play();
    _alternateInnerLightsSequence.Play();
    const Ref<FortuneWheelPiece> piece = _activePieces.at(slot);
    co_await _rewardsHolder->IncreaseRewardAmount(slot, [piece] { piece->AnimateShine(); });
}

void FortuneWheel::EndSpin()
{
    // Taking the flag and clearing it in one go lets the rest run once for each spin.
    if (!std::exchange(_spinning, false))
        return;
    try
    {
        _flashingSequence.Kill();
        // The idle lights resume only while the wheel is still shown; the button and the listeners
        // are served either way.
        if (Owner()->ActiveInHierarchy())
        {
            _alternateOuterLightsSequence.Play();
            _alternateInnerLightsSequence.Play();
        }
        SetupButton();
        OnSpinCompleted.Invoke();
    }
    catch (const Exception& error)
    {
        // This is called from a destructor, and an exception leaving that would end the program,
        // so it is logged here.
        Debug::LogException(error);
    }
}

Task<> FortuneWheel::TurnTo(int slot)
{
    const float angle = _piecesAngles.at(slot);
    // For slot 2 of 8, with its middle at 112.5, 5 spins and an overshoot of 0.5, the target is
    // 112.5 - 1800 - 11.25 = -1698.75. That is 101.25 on the circle, and the settling turns the
    // last 11.25 degrees back to 112.5. An overshoot of 1 would reach the border of the slot.
    const float target = angle - 360.0f * static_cast<float>(_ui.spins) - 0.5f * _angleStep * _ui.overshoot;
    _ui.wofPointerAnimation->SpinAnimation(_ui.spinDuration);
    // A fast start and a long ease out, a little past the slot; then it settles back onto it.
    const Tween turn = Tweens::LocalRotate(_ui.piecesParent, {0, 0, target}, _ui.spinDuration, RotateMode::Beyond360)
                           .SetEase(_ui.spinCurve);
    // The rewards have a parent of their own and need the same turn, or they would drift off their
    // slots. Both tweens last equally long, so waiting for one is enough.
    Tweens::LocalRotate(_ui.rewardsParent, {0, 0, target}, _ui.spinDuration, RotateMode::Beyond360)
        .SetEase(_ui.spinCurve);
    co_await turn.AsTask();
    if (_ui.overshoot <= 0)
        co_return;
    const Tween settle = Tweens::LocalRotate(_ui.piecesParent, {0, 0, angle}, SettleSeconds).SetEase(Ease::InOutQuad);
    Tweens::LocalRotate(_ui.rewardsParent, {0, 0, angle}, SettleSeconds).SetEase(Ease::InOutQuad);
    co_await settle.AsTask();
}

int FortuneWheel::GetNextIndexReward()
{
    std::map<int, int> weights;
    // Read once before the draw, so a chest won by this draw changes the weights from the next one
    // on.
    const bool replaced = UseVipOrChestGrantedProbability();
    for (int slot = 0; slot < std::ssize(_configuration->forWheelSlots); ++slot)
    {
        const FortuneWheelSlot& entry = _configuration->forWheelSlots[slot];
        if (replaced)
            weights[slot] = entry.GetVipOrChestProbability();
        else if (const auto found = entry.Spins.find(_currentSpin); found != entry.Spins.end())
            weights[slot] = found->second;
    }
    int sum = 0;
    for (const auto& [slot, weight] : weights)
        sum += weight;
    // Weights 10, 30 and 60 add up to 100. A draw of 35 passes slot 0 at 10 and stops at slot 1,
    // where the running sum is 40. A slot of weight 0 can't be chosen, as it doesn't raise the
    // sum.
    const int drawn = sum > 0 ? Random::Range(0, sum) : 0;
    int running = 0;
    for (const auto& [slot, weight] : weights)
    {
        running += weight;
        if (running > drawn)
        {
            // Once set, the mark stays through later draws until SetCurrentSpin overwrites it.
            if (!_chestCollected)
                _chestCollected = _configuration->forWheelSlots[slot].isChestReward;
            return slot;
        }
    }
    // Reached when no slot has any weight, for instance when none lists the current spin.
    return 0;
}

bool FortuneWheel::UseVipOrChestGrantedProbability() const
{
    return _chestCollected || Vip::Instance()->IsActive();
}

void FortuneWheel::SetCurrentSpin(int currentSpin, bool collected)
{
    // Stores the two values without touching the button or the toggles, which take them in at the
    // next SetupButton. Call it before SetupBeforeShow.
    _currentSpin = currentSpin;
    _chestCollected = collected;
}

void FortuneWheel::IncreaseCurrentSpin()
{
    ++_currentSpin;
    OnCurrentSpinIncreasedEvent.Invoke(_currentSpin);
}

// The rewards' places.

void FortuneWheel::SetRewardPosition(int slotIndex, Ui::RectTransform& reward, bool rotateTowardsCenter)
{
    // Needs a slot that GenerateWheel has laid out, since the lookup of its place throws for an
    // unknown one. The reward changes parent first, because its position and scale are meant
    // relative to rewardsParent.
    const auto view = reward.Owner();
    view->SetParent(_ui.rewardsParent, Keep::LocalPose);
    reward.SetAnchoredPosition(_piecesPositions.at(slotIndex));
    view->SetLocalScale(GetRewardScale(slotIndex));
    _rewardRectTransforms[slotIndex] = &reward;
    if (rotateTowardsCenter)
    {
        // Half a slot is taken off because the reward stands at the middle of its piece, not at
        // the edge where the piece begins.
        const float pieceAngle = _activePieces.at(slotIndex)->Owner()->LocalEulerAngles().z;
        view->SetLocalEulerAngles({0, 0, pieceAngle - _angleStep / 2});
    }
}

float FortuneWheel::GetRewardScale(int slotIndex) const
{
    return _configuration->GetRewardScale(slotIndex);
}

void FortuneWheel::SetRewardsParentRotation()
{
    // The places given to rewards match their slots only while both parents have the same
    // rotation.
    _ui.rewardsParent->SetLocalRotation(_ui.piecesParent->LocalRotation());
}

}
