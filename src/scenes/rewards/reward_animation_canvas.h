#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/tween/tween.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "scenes/rewards/reward_particles.h"
#include "scenes/rewards/reward_slots.h"

#include <set>

namespace Tumbletile
{

class Animator;

/// Opens a chest on the whole screen: it appears, a tap or a video opens it, the rewards jump out, and a tap ends it.
/// The view hub owns it.
class RewardAnimationCanvas final : public Component
{
public:
    struct Wiring
    {
        /// Other goods are not shown.
        std::vector<InventoryItemId> boostersAndPowerUpsItemIds;

        Ref<SceneObject> fullscreenInputParent;
        Ref<Ui::Button> fullscreenInputButton;
        Ref<Ui::Label> fullscreenUserInputText;
        Ref<SceneObject> doubleCoinsInputParent;
        Ref<Ui::Button> doubleCoinsButton;
        Ref<Ui::Button> simpleOpenChestButton;

        /// All that shows. It is inactive between two chests.
        Ref<Ui::CanvasGroup> parentCanvasGroup;
        Ref<Animator> chestArmature;
        Ref<Animator> giftArmature;
        RewardParticles particles;
        Ref<SceneObject> rewardStartPosition;
        RewardSlots slots;
        /// Covers the chest. The icon that was on the screen grows into it.
        Ref<Ui::RectTransform> iconParent;

        float jumpDuration = 0.55f;
        Easing xCurve = Ease::OutQuad;
        Easing yCurve = Ease::OutBack;
        float starChestJumpPower = -150;
        float levelChestJumpPower = -150;
    };

    /// What a chest without coins gets, so that there is something to double.
    static constexpr int BonusCoins = 5;

    explicit RewardAnimationCanvas(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The caller has granted the rewards; this grants only the bonus coins and what a video adds. Gives the rewards as
    /// they were shown, or unchanged for an origin that has no animation. The icon may be empty.
    Task<RewardList> ShowChestAnimation(AnimationOrigin origin, RewardList rewards,
                                        Ref<Ui::RectTransform> chestIconTransform);

    void OnCreate() override;

private:
    using Properties = RewardAnimationProperties;

    void OnRemoteConfigUpdated();
    void StopAll();
    Task<> NextStep();

    Task<> Appear(Properties properties, Ref<Ui::RectTransform> chestIcon);
    Sequence FlyIconIn(const Ui::RectTransform& chestIcon, float jumpPower, float duration);
    Task<> Open(Properties properties, RewardList rewards);
    Sequence CreateRewardSequence(const Ref<Ui::RectTransform>& slot, const BaseReward& reward);
    void StartArmatureAnimation(AnimationOrigin origin, const std::string& name, int playTimes) const;

    bool ShowDoubleReward(AnimationOrigin origin) const;
    bool IsDoubled(const BaseReward& reward) const;
    void AddCoinsToRewards(RewardList& rewards) const;
    RewardList CreateDoubleRewards(RewardList rewards) const;

    void AskForTap(const char* textKey, const char* fallback) const;
    void OfferDoubling() const;
    void HideUserInput() const;
    void SetDoubleButtonsInteractable(bool interactable) const;
    void OnUserInput();
    void OnShowRewardedVideo();
    void OnRewardUser();
    void OnAdCanceled();

    Wiring _ui;
    /// The keys of the goods that a video doubles.
    std::set<std::string> _doubleRewards;
    bool _canMoveToNextAnimation = false;
    bool _giveDoubleRewards = false;
    AdVisibilityBan _mrecBan{"Reward Animation Canvas"};
};

Ref<RewardAnimationCanvas> BuildRewardAnimationCanvas(Ui::Node parent);

}
