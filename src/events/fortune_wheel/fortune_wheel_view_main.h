#pragma once

#include "challenges/core/challenge_main_panel.h"
#include "engine/scene/template.h"
#include "events/fortune_wheel/fortune_wheel.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class ChestRewardView;
class FortuneWheelController;
class FortuneWheelProperties;
class IRewardView;

/// The fortune wheel's panel: the wheel, the reward that each slot pays now, the payment of each spin, and the growth
/// of a slot that has been won. It is also the wheel's daily popup.
class FortuneWheelViewMain final : public ChallengeMainPanel, public IFortuneWheelRewardsHolder
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<SceneObject> wheelTransform;
        Ref<FortuneWheel> generator;
        Template<ChestRewardView> chestRewardViewTemplate;
        /// Shows when no spin is left today.
        Ref<SceneObject> nextFreeSpinParent;
        /// The layer of the flying copy of a won reward.
        Ref<SceneObject> rewardParent;
        Ref<SceneObject> rewardParticles;
    };

    explicit FortuneWheelViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;
    void OnDestroy() override;

    /// Builds the slots' rewards anew, for a new day.
    void Reset();
    void CreateRewards();

    /// Ends when no spin, nor a paid spin's video, is under way.
    Task<> WaitForUpdates();
    void SetWaitForUpdates(bool wait) { _waitForUpdates = wait; }
    void SetTimeSpinButtonPressed();
    void ShowNextFreeSpinTime(bool hasAvailableSpins);
    void SetCurrentSpinAndChestCollected(int currentSpin, bool chestCollected);

    Task<> GiveRewardAnimation(int slotIndex) override;
    Task<> IncreaseRewardAmount(int slotIndex, std::function<void()> pieceShineAnimation) override;

    FortuneWheel& Generator() const { return *_ui.generator; }
    /// What each slot pays now.
    const RewardList& RewardsToGive() const { return _rewardsToGive; }

private:
    void DisableCloseButtonInteractability();
    void EnableCloseButtonInteractability();
    void OnGotRewardIndex(int slotIndex);
    void OnCurrentSpinIncreased(int spin);
    FortuneWheelController& Controller() const;

    Wiring _ui;
    Ref<FortuneWheelProperties> _properties;
    std::vector<FortuneWheelSlotReward> _slotRewards;
    RewardList _rewardsToGive;
    std::vector<Ref<SceneObject>> _rewardViews;
    /// Whether each view is still the chest's.
    std::vector<bool> _isChestView;
    bool _waitForUpdates = false;
    std::int64_t _timeSpinButtonPressed = 0;
};

}
