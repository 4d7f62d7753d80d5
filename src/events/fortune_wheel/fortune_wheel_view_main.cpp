/*
 * Runs the wheel's panel: it fills the slots with the day's rewards, pays a win and then shows it.
 * FortuneWheel drives it through events and the rewards-holder interface: a press locks the panel,
 * the chosen slot is paid and counted, the animations follow, and the end of the spin unlocks it.
 * _slotRewards, _rewardsToGive, _rewardViews and _isChestView are parallel lists with one entry
 * per slot, and CreateRewards must have filled them before a spin. The data manager's record holds
 * the counts from which they are rebuilt.
 */
#include "events/fortune_wheel/fortune_wheel_view_main.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "store/vip/vip.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

/// Of a reward view on its slot, at a scale of 1.
constexpr float RewardViewSize = 150;
constexpr float GrowSeconds = 0.25f;
// With a slot scale of 0.8 the view grows to 0.96 and then shrinks back to 0.8.
constexpr float PunchFactor = 1.2f;
constexpr float FlightRise = 20;
constexpr float FlightSeconds = 1.5f;
constexpr float FlightScale = 1.5f;

}

void FortuneWheelViewMain::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    // The base goes first, since CreateRewards below reaches the controller through the base's
    // _challengeController.
    ChallengeMainPanel::Initialise(std::move(baseChallenge));
    _properties = GameConfiguration::Get().fortuneWheelProperties.As<FortuneWheelProperties>();
    FortuneWheel& wheel = *_ui.generator;
    wheel.OnPressedSpinButton.Add(this, &FortuneWheelViewMain::DisableCloseButtonInteractability);
    wheel.OnSpinCompleted.Add(this, &FortuneWheelViewMain::EnableCloseButtonInteractability);
    wheel.OnWillGiveRewardWithIndexEvent.Add(this, &FortuneWheelViewMain::OnGotRewardIndex);
    wheel.OnCurrentSpinIncreasedEvent.Add(this, &FortuneWheelViewMain::OnCurrentSpinIncreased);
    // One slot more than the configuration lists, for the chest that CreateRewards inserts: 7
    // listed rewards make 8 slots. The wheel must be set up before CreateRewards asks it to place
    // the views.
    wheel.Initialize(
        static_cast<int>(_properties->slotRewards.size()) + 1, _properties->configuration, *this,
        [this](bool wait) { SetWaitForUpdates(wait); }, [this] { SetTimeSpinButtonPressed(); });
    CreateRewards();
}

void FortuneWheelViewMain::OnDestroy()
{
    // The wheel may be gone before this panel. If it is still there, it must not keep listeners
    // that point to a destroyed view.
    if (_ui.generator)
    {
        _ui.generator->OnPressedSpinButton.RemoveAll(this);
        _ui.generator->OnSpinCompleted.RemoveAll(this);
        _ui.generator->OnWillGiveRewardWithIndexEvent.RemoveAll(this);
        _ui.generator->OnCurrentSpinIncreasedEvent.RemoveAll(this);
    }
    ChallengeMainPanel::OnDestroy();
}

FortuneWheelController& FortuneWheelViewMain::Controller() const
{
    return *_challengeController.As<FortuneWheelController>();
}

// The slots' rewards.

void FortuneWheelViewMain::CreateRewards()
{
    // Also called for a new day, so the old views are destroyed before the lists that refer to
    // them are emptied.
    for (auto view = _rewardViews.rbegin(); view != _rewardViews.rend(); ++view)
        (*view)->Destroy();
    _rewardViews.clear();
    _isChestView.clear();
    _rewardsToGive.clear();

    const int chest = _properties->GetChestIndex();
    _slotRewards = _properties->slotRewards;
    // Asked once per build: a change of VIP status reaches the chest slot at the next call of
    // CreateRewards.
    const bool isVip = Vip::Instance()->IsActive();
    // The insertion moves the later slots up by one. With the chest at 3, listed rewards 0 to 2
    // keep their index and listed reward 3 becomes slot 4. The chest index must lie between 0 and
    // the number of listed rewards.
    _slotRewards.insert(_slotRewards.begin() + chest,
                        isVip ? _properties->vipChestReward : _properties->regularChestReward);

    const FortuneWheelDataManager& record = Controller().Record();
    for (int slot = 0; slot < std::ssize(_slotRewards); ++slot)
    {
        // The counts come from the record, so a panel built again in the middle of a day shows and
        // pays the rewards as they had already grown.
        const int collected = record.NoOfTimesRewardCollected(slot);
        const BaseReward& reward = _slotRewards[slot].RewardAfter(collected);
        _rewardsToGive.push_back(reward);
        // The chest picture stands for the first win alone. Once the slot has been collected, it
        // shows its current reward like the other slots.
        const bool showsChest = slot == chest && collected == 0;
        Ref<SceneObject> view;
        if (showsChest)
            view = Instantiate(_ui.chestRewardViewTemplate, Ui::Node(_ui.wheelTransform))->Owner();
        else
            view = CreateRewardView(Ui::Node(_ui.wheelTransform), reward, RewardViewSize)->Owner();
        _ui.generator->SetRewardPosition(slot, Ui::RectTransform::Of(*view), true);
        _rewardViews.push_back(view);
        _isChestView.push_back(showsChest);
    }
    _ui.generator->SetRewardsParentRotation();
}

void FortuneWheelViewMain::Reset()
{
    // The wheel is reset before the views are rebuilt on it. An open panel gets no OnShow, so the
    // setup that OnShow would do is done here.
    _ui.generator->Reset();
    CreateRewards();
    if (IsShowing())
    {
        _ui.generator->SetupBeforeShow();
        Controller().SetFirstTimeShowing(false);
    }
}

// Opening and closing.

void FortuneWheelViewMain::OnShow(Callback extraCallback)
{
    // The wheel is prepared before the panel appears, while its own OnShow waits for the base's
    // callback and runs after the caller's, which may be empty.
    _ui.generator->SetupBeforeShow();
    ChallengeMainPanel::OnShow([this, extraCallback = std::move(extraCallback)] {
        if (extraCallback)
            extraCallback();
        _ui.generator->OnShow();
    });
    Controller().SetFirstTimeShowing(false);
}

void FortuneWheelViewMain::OnClose(bool instant, Callback extraOnCloseCallback)
{
    // Stopped before the base closes the panel, so that no wheel animation runs on behind it.
    _ui.generator->StopAnimations();
    ChallengeMainPanel::OnClose(instant, std::move(extraOnCloseCallback));
}

// The spins.

Task<> FortuneWheelViewMain::WaitForUpdates()
{
    // Asked at the end of each frame, so that an update held back by a spin runs in the frame in which the spin ends,
    // before a tap of the next frame can begin another on the slots and counts of the day before.
    while (_waitForUpdates)
        co_await EndOfFrame();
}

void FortuneWheelViewMain::SetTimeSpinButtonPressed()
{
    // Kept here and not stored yet: OnCurrentSpinIncreased writes it to the record, so the stored
    // time is that of the press and not that of the count.
    _timeSpinButtonPressed = AppTime::Get()->CurrentDateTime().Ticks();
}

void FortuneWheelViewMain::ShowNextFreeSpinTime(bool hasAvailableSpins)
{
    _ui.nextFreeSpinParent->SetActive(!hasAvailableSpins);
}

void FortuneWheelViewMain::SetCurrentSpinAndChestCollected(int currentSpin, bool chestCollected)
{
    _ui.generator->SetCurrentSpin(currentSpin, chestCollected);
}

void FortuneWheelViewMain::DisableCloseButtonInteractability()
{
    // Must be followed by EnableCloseButtonInteractability or SetWaitForUpdates(false). Until then
    // WaitForUpdates does not end.
    _ui.panel.closeButton->SetInteractable(false);
    // A free spin holds back the day's update as a paid one does, so that a new day that begins while the wheel turns
    // leaves the spin its slots and counts, and starts once the spin has ended: the spin counts in the day it began,
    // as it was stored when it was paid.
    _waitForUpdates = true;
}

void FortuneWheelViewMain::EnableCloseButtonInteractability()
{
    _ui.panel.closeButton->SetInteractable(true);
    _waitForUpdates = false;
}

void FortuneWheelViewMain::OnGotRewardIndex(int slotIndex)
{
    // Paid and counted before the wheel turns, in the same frame as the spin's count: a game closed during the turn
    // has the reward, and does not pay it again.
    const BaseReward reward = _rewardsToGive.at(slotIndex);
    DataManager::Get()->UpdateUserInventoryFromReward(reward, false);
    Controller().CacheReceivedRewards({reward});
    // IncreaseRewardAmount reads this count after the spin: a first win raises it from 0 to 1,
    // which selects the first increased reward. _rewardsToGive keeps the paid reward until then,
    // for the animation.
    Controller().Record().IncreaseRewardNoOfTimeCollected(slotIndex);
}

void FortuneWheelViewMain::OnCurrentSpinIncreased(int spin)
{
    // The new count must be set before HasAvailableSpins is asked, or the hint would follow the
    // spin before.
    Controller().SetCurrentSpin(spin);
    Controller().Record().SetLastTimeTokenCollected(_timeSpinButtonPressed);
    ShowNextFreeSpinTime(Controller().HasAvailableSpins());
}

Task<> FortuneWheelViewMain::GiveRewardAnimation(int slotIndex)
{
    // Shows a reward that OnGotRewardIndex has already paid; nothing is added to the inventory
    // here. It must run before IncreaseRewardAmount, which replaces the entry in _rewardsToGive
    // with the next, grown reward.
    const int chest = _properties->GetChestIndex();
    if (slotIndex == chest && _isChestView.at(slotIndex))
    {
        co_await DuriRadiDurozavView::Get()->ShowChestAnimation(AnimationOrigin::FORTUNEWHEEL,
                                                                {_rewardsToGive.at(slotIndex)}, false, {});
        co_return;
    }

    const Ref<SceneObject> slotView = _rewardViews.at(slotIndex);
    const Ref<RewardView> copy =
        CreateRewardView(Ui::Node(_ui.rewardParent), _rewardsToGive.at(slotIndex), RewardViewSize);
    const Ref<SceneObject> flying = copy->Owner();
    // The copy starts over the slot's view but upright, whatever the angle at which the wheel
    // stopped, and half as large again: a slot scale of 0.8 gives 1.2.
    flying->SetPosition(slotView->Position());
    flying->SetLocalEulerAngles({0, 0, 0});
    flying->SetLocalScale(slotView->LocalScale() * FlightScale);
    _ui.rewardParticles->SetPosition(flying->Position());
    // Read after SetPosition has put the copy over the slot; read earlier, it would be the height
    // at which the copy was created.
    const float rise = Ui::RectTransform::Of(*flying).AnchoredPosition().y + FlightRise;
    co_await Tweens::LocalMoveY(flying, rise, FlightSeconds)
        .OnStart([this] {
            DezAudioManager::Get()->WeeklyRewardReceived();
            _ui.rewardParent->SetActive(true);
            if (const auto particles = _ui.rewardParticles->Get<ParticleEmitter>())
                particles->Play();
        })
        .OnComplete([this] { _ui.rewardParent->SetActive(false); })
        .AsTask();
    _ui.rewardParent->SetActive(false);
    flying->Destroy();
}

Task<> FortuneWheelViewMain::IncreaseRewardAmount(int slotIndex, std::function<void()> pieceShineAnimation)
{
    try
    {
        // The target scale comes from the wheel and not from the view, so repeated wins do not add
        // up to an ever larger view.
        const float scale = _ui.generator->GetRewardScale(slotIndex);
        const Vector3 normal = {scale, scale, scale};
        const Vector3 punch = normal * PunchFactor;
        const int collected = Controller().Record().NoOfTimesRewardCollected(slotIndex);
        const FortuneWheelSlotReward& slot = _slotRewards.at(slotIndex);
        // Not counted (the day's counts have been emptied): the slot keeps what it shows.
        if (collected < 1 || collected - 1 >= std::ssize(slot.increasedRewards))
            co_return;

        // Count 1 takes entry 0, count 2 entry 1. With two entries a third win has already
        // returned above, and the slot goes on paying the second. This is a copy, so it does not
        // depend on _slotRewards during the awaits below.
        const BaseReward increased = slot.increasedRewards.at(collected - 1);
        _rewardsToGive.at(slotIndex) = increased;
        pieceShineAnimation();
        co_await Tweens::Scale(_rewardViews.at(slotIndex), punch, GrowSeconds).AsTask();

        // The swap happens at the top of the punch. The new view takes the chest's position,
        // rotation and enlarged scale, so the shrinking that follows carries on without a jump.
        if (slotIndex == _properties->GetChestIndex() && collected == 1 && _isChestView.at(slotIndex))
        {
            // The chest gives way to the reward that the slot pays from now on, in its place.
            const Ref<SceneObject> chest = _rewardViews.at(slotIndex);
            const Ref<RewardView> view = CreateRewardView(Ui::Node(chest->Parent()), increased, RewardViewSize);
            Ui::RectTransform::Of(*view->Owner()).SetAnchoredPosition(Ui::RectTransform::Of(*chest).AnchoredPosition());
            view->Owner()->SetLocalRotation(chest->LocalRotation());
            chest->Destroy();
            _rewardViews.at(slotIndex) = view->Owner();
            _isChestView.at(slotIndex) = false;
            view->Owner()->SetLocalScale(punch);
        }
        if (const auto view = _rewardViews.at(slotIndex)->Get<RewardView>())
            view->SetupView(increased);
        // Looked up again, because the view that grew may have been the chest, which has been
        // destroyed by now.
        co_await Tweens::Scale(_rewardViews.at(slotIndex), normal, GrowSeconds).AsTask();
    }
    catch (const Exception& error)
    {
        // The reward was paid before this animation, so a failure here is logged and ends the
        // growth alone, without passing an exception to the wheel.
        Debug::Log("Increase reward amount error: " + error.Message());
    }
}

}
