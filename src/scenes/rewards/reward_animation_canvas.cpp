/*
 * Runs the opening of a chest as one coroutine, ShowChestAnimation, which appears, waits, opens,
 * waits and fades out. The buttons never drive the scene directly: their handlers set
 * _canMoveToNextAnimation, and NextStep waits for that flag. A watched video also sets
 * _giveDoubleRewards, which is read once the chest opens, both for the amounts and for the
 * animation. StopAll brings all of this state back to rest and runs before and after each chest.
 * The remote configuration decides which goods can be doubled.
 */
#include "scenes/rewards/reward_animation_canvas.h"

#include "ads/helper/rewarded_video_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/config/configuration_manager.h"
#include "kit/kit.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using ConstantsDEZ::COINS_KEY;

/// The fades are this much shorter than the chest's appearance.
constexpr float FadeLead = 0.05f;
// The flown-in icon fades this fast over the real chest, whose idle clip starts meanwhile.
constexpr float IconFadeSeconds = 0.1f;
constexpr float JumpDelaySeconds = 0.1f;
constexpr float MultiplySeconds = 0.5f;
constexpr float RewardSize = 150;
constexpr float RewardScale = 1.5f;

// Picks the gift armature instead of the chest. The range test relies on the five tournament
// values standing together in the enum: TOURNAMENT_T3 is a gift, RIVER_ADVENTURE, which follows
// T5, is not.
bool IsGift(AnimationOrigin origin)
{
    return (origin >= AnimationOrigin::TOURNAMENT_T1 && origin <= AnimationOrigin::TOURNAMENT_T5) ||
           origin == AnimationOrigin::FORTUNEWHEEL;
}

}

void RewardAnimationCanvas::OnCreate()
{
    _ui.fullscreenInputButton->OnClick.Add(this, &RewardAnimationCanvas::OnUserInput);
    _ui.simpleOpenChestButton->OnClick.Add(this, &RewardAnimationCanvas::OnUserInput);
    _ui.doubleCoinsButton->OnClick.Add(this, &RewardAnimationCanvas::OnShowRewardedVideo);
    if (const auto updater = DEZConfigsUpdater::Instance())
        updater->OnRemoteConfigUpdated.Add(this, &RewardAnimationCanvas::OnRemoteConfigUpdated);
    // The launch's only update may have come before this scene.
    OnRemoteConfigUpdated();
    // Leaves the scene inactive until the first chest.
    StopAll();
}

void RewardAnimationCanvas::OnRemoteConfigUpdated()
{
    // Cleared before the checks, so a configuration that is absent or disabled leaves the set
    // empty. An empty set turns off both the video offer and the bonus coins.
    _doubleRewards.clear();
    const auto& configuration = GameConfiguration::Get().doubleRewardsConfiguration;
    if (!configuration || !configuration->enabled)
        return;
    for (const InventoryItemId& id : configuration->allowedDoubleRewardsItems)
        _doubleRewards.insert(id.itemId);
}

// Both flags must be reset here, otherwise a video watched for one chest would double the next
// one, or an old tap would open it at once. Alpha 0 is also the value from which Appear fades in.
void RewardAnimationCanvas::StopAll()
{
    _giveDoubleRewards = false;
    _canMoveToNextAnimation = false;
    HideUserInput();
    _ui.slots.Clear();
    for (const auto& armature : {_ui.chestArmature, _ui.giftArmature})
    {
        armature->Reset();
        armature->Owner()->SetActive(false);
    }
    _ui.particles.ToggleIdleParticles(false);
    _ui.particles.ToggleCirclesParticles(false);
    _ui.parentCanvasGroup->SetAlpha(0);
    _ui.parentCanvasGroup->SetInteractable(false);
    _ui.parentCanvasGroup->Owner()->SetActive(false);
}

// The scene.

Task<RewardList> RewardAnimationCanvas::ShowChestAnimation(AnimationOrigin origin, RewardList rewards,
                                                           Ref<Ui::RectTransform> chestIconTransform)
{
    const Properties* properties =
        ConfigurationManager::GetConfiguration<AllChestsRewardAnimationProperties>().Find(origin);
    // Leaves before the ban is added, so nothing has to be undone on this path.
    if (!properties)
        co_return rewards;

    StopAll();
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _mrecBan);
    co_await Appear(*properties, std::move(chestIconTransform));
    StartArmatureAnimation(origin, properties->idleAnimationName, Animator::OwnCount);
    co_await NextStep();

    // Runs only after the first NextStep, when it is settled whether a video was watched. Grouping
    // keeps just the goods on the wiring's list, and this grouped list, not the caller's, is the
    // base of the result.
    RewardList shown = InventoryManager::GroupItemsInABaseRewardsList(_ui.boostersAndPowerUpsItemIds, rewards);
    AddCoinsToRewards(shown);
    // Made from a copy: shown keeps the single amounts, because the reward views start from them
    // and count up to the double, while received holds the final amounts.
    const RewardList received = CreateDoubleRewards(shown);
    co_await Open(*properties, shown);

    StartArmatureAnimation(origin, properties->idleOpenedAnimationName, Animator::OwnCount);
    AskForTap("dez_rewards_tap_to_continue", "Tap to continue");
    co_await NextStep();

    co_await Tweens::Fade(_ui.parentCanvasGroup, 0, properties->appearAnimationDuration - FadeLead);
    StopAll();
    AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _mrecBan);
    co_return received;
}

// Taking the flag also clears it, so one tap answers one wait. A tap that comes shortly before the
// wait begins is kept and ends it at once.
Task<> RewardAnimationCanvas::NextStep()
{
    co_await WaitUntil([this] { return std::exchange(_canMoveToNextAnimation, false); });
}

// Brings the chest in by one of two ways: the icon that was on the screen flies to the centre, or
// the armature plays its appear clip. Only star and level chests can use the icon, and only if the
// caller gave one.
Task<> RewardAnimationCanvas::Appear(Properties properties, Ref<Ui::RectTransform> chestIcon)
{
    const AnimationOrigin origin = properties.animationOrigin;
    const bool isStarChest = origin == AnimationOrigin::STAR_CHEST;
    const float duration = properties.appearAnimationDuration;
    // The star chest is mirrored. The scale is set for each chest, so the mirroring does not stay
    // on for the next one.
    _ui.chestArmature->Owner()->SetLocalScale({isStarChest ? -1.0f : 1.0f, 1, 1});

    DezAudioManager::Get()->RewardChestAppear();
    _ui.parentCanvasGroup->Owner()->SetActive(true);
    _ui.particles.ToggleCirclesParticles(true);
    // Exactly one of the two inputs is switched on. Neither reacts until the canvas group becomes
    // interactable at the end of the fade.
    if (ShowDoubleReward(origin))
        OfferDoubling();
    else
        AskForTap("dez_rewards_tap_to_claim", "Tap to claim");

    // With a duration of 0.5 s the fade takes 0.45 s, so taps count from 0.05 s before the chest
    // has fully arrived.
    const auto sequence = Sequence::Create(this)
                              .Append(Tweens::Fade(_ui.parentCanvasGroup, 1, duration - FadeLead))
                              .AppendCallback([this] { _ui.parentCanvasGroup->SetInteractable(true); });
    if (chestIcon && (isStarChest || origin == AnimationOrigin::LEVEL_CHEST))
        sequence.Insert(
            0, FlyIconIn(*chestIcon, isStarChest ? _ui.starChestJumpPower : _ui.levelChestJumpPower, duration));
    else
    {
        StartArmatureAnimation(origin, properties.appearAnimationName, 1);
        // Stretches the sequence to the full duration, since the armature plays on its own and the
        // fade is shorter.
        sequence.AppendInterval(duration);
    }
    co_await sequence;
    _ui.particles.ToggleIdleParticles(true);
}

// Copies the icon into iconParent at the same place and size as on the screen, then lets it jump
// to the middle while it grows to the parent's size.
Sequence RewardAnimationCanvas::FlyIconIn(const Ui::RectTransform& chestIcon, float jumpPower, float duration)
{
    // The rectangle and centre read below must come from a finished layout.
    Ui::Layout::Flush();
    // Turns a world width into the parent's units: 200 wide in the world under a scale of 2 gives
    // 100.
    const float size = chestIcon.WorldRect().width / _ui.iconParent->Owner()->WorldScale().x;
    const Ui::Node copy =
        Ui::Node(chestIcon.Owner()->CopyLook(_ui.iconParent->Owner())).Size(size).CenterAt(Ui::Anchor::Center).Scale(1);
    copy->SetPosition(chestIcon.WorldCenter());

    const auto group = copy.Get<Ui::CanvasGroup>();
    // The parent group starts at alpha 0, and the icon has to be visible from the first moment.
    group->SetIgnoreParentGroups(true);
    group->SetBlocksRaycasts(false);
    // The fade and the removal are started from the callback and are not part of the sequence. The
    // caller therefore goes on to the idle clip at once, and the chest appears beneath the fading
    // icon.
    return Sequence::Create(this)
        .Append(Tweens::AnchoredJump(copy, {}, jumpPower, 1, duration))
        .Join(Tweens::SizeDelta(copy, _ui.iconParent->Size(), duration))
        .AppendCallback(
            [copy, group] { Tweens::Fade(group, 0, IconFadeSeconds).OnComplete([copy] { copy->Destroy(); }); });
}

// Both input panels are hidden first, so no tap can set the flag during the opening and skip the
// last wait.
Task<> RewardAnimationCanvas::Open(Properties properties, RewardList rewards)
{
    HideUserInput();
    DezAudioManager::Get()->RewardChestOpen();
    StartArmatureAnimation(properties.animationOrigin, properties.openAnimationName, 1);
    const auto slots = _ui.slots.AdjustHorizontalLayoutGroup(static_cast<int>(rewards.size()));
    co_await Delay(properties.openAnimationBeforeOpenDuration);

    _ui.particles.EmitBurstParticles();
    co_await Delay(JumpDelaySeconds);
    const auto jumps = Sequence::Create(this);
    // All jumps start at time 0 of the sequence, and the closing interval follows the longest.
    // With the default times, a doubled reward takes 0.55 s to land and 0.5 s to count up, then
    // 0.1 s pass: 1.15 s in all.
    for (std::size_t index = 0; index < slots.size(); ++index)
        jumps.Insert(0, CreateRewardSequence(slots[index], rewards.at(index)));
    co_await jumps.AppendInterval(properties.openAnimationAfterOpenDuration);
}

// Moves the slot to the start position and then back to offset 0, its own place in the row.
// Separate curves for x and y bend the path.
Sequence RewardAnimationCanvas::CreateRewardSequence(const Ref<Ui::RectTransform>& slot, const BaseReward& reward)
{
    slot->Owner()->SetActive(true);
    slot->Owner()->SetPosition(_ui.rewardStartPosition->Position());
    const auto view = CreateRewardView(slot, reward, RewardSize);
    view->Owner()->SetLocalScale(RewardScale);

    const auto sequence = Sequence::Create(this)
                              .Append(Tweens::AnchoredMoveX(slot, 0, _ui.jumpDuration).SetEase(_ui.xCurve))
                              .Join(Tweens::AnchoredMoveY(slot, 0, _ui.jumpDuration).SetEase(_ui.yCurve));
    // Appended, not joined: the amount counts up only after the reward has landed.
    if (IsDoubled(reward))
        sequence.Append(view->MultiplyAmountWithAnimation(reward, 2, MultiplySeconds, true));
    return sequence;
}

// Does not wait for the clip; the callers time themselves by the durations in the properties.
// Reset comes first so that nothing of the previous clip carries over.
void RewardAnimationCanvas::StartArmatureAnimation(AnimationOrigin origin, const std::string& name, int playTimes) const
{
    Animator& armature = IsGift(origin) ? *_ui.giftArmature : *_ui.chestArmature;
    armature.Reset();
    armature.Owner()->SetActive(true);
    armature.Play(name, playTimes).Forget();
}

// Doubling.

bool RewardAnimationCanvas::ShowDoubleReward(AnimationOrigin origin) const
{
    return !_doubleRewards.empty() && RewardedVideoManager::IsRewardedAvailable() &&
           origin != AnimationOrigin::FORTUNEWHEEL;
}

// Looks only at the first content of a reward and only at its key, which matches
// CreateDoubleRewards, where content 0 is the one multiplied.
bool RewardAnimationCanvas::IsDoubled(const BaseReward& reward) const
{
    return _giveDoubleRewards && _doubleRewards.contains(reward.First().itemIdToReward.itemId);
}

// Adds coins only if coins can be doubled and the list has none. It must run before
// CreateDoubleRewards: the 5 coins are granted here, and after a video 5 more are granted there,
// so the list ends with 10.
void RewardAnimationCanvas::AddCoinsToRewards(RewardList& rewards) const
{
    if (!_doubleRewards.contains(COINS_KEY) ||
        InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{COINS_KEY}, rewards) > 0)
        return;
    rewards.push_back(BaseReward::Counted(COINS_KEY, BonusCoins));
    DataManager::Get()->UpdateUserInventoryFromReward(rewards.back(), false);
}

RewardList RewardAnimationCanvas::CreateDoubleRewards(RewardList rewards) const
{
    for (BaseReward& reward : rewards)
    {
        if (!IsDoubled(reward))
            continue;
        // Grants the single amount once more, before the multiplication. For 100 coins already
        // granted, this adds 100 and the list then says 200; in the opposite order the player
        // would receive 300.
        DataManager::Get()->UpdateUserInventoryFromReward(reward, false);
        reward.rewardContents.at(0).rewardAmount *= 2;
    }
    return rewards;
}

// Input.

void RewardAnimationCanvas::AskForTap(const char* textKey, const char* fallback) const
{
    Kit::SetText(_ui.fullscreenUserInputText, Localized(textKey, fallback));
    _ui.fullscreenInputParent->SetActive(true);
}

void RewardAnimationCanvas::OfferDoubling() const
{
    SetDoubleButtonsInteractable(true);
    _ui.doubleCoinsInputParent->SetActive(true);
}

void RewardAnimationCanvas::HideUserInput() const
{
    _ui.fullscreenInputParent->SetActive(false);
    _ui.doubleCoinsInputParent->SetActive(false);
}

void RewardAnimationCanvas::SetDoubleButtonsInteractable(bool interactable) const
{
    _ui.doubleCoinsButton->SetInteractable(interactable);
    _ui.simpleOpenChestButton->SetInteractable(interactable);
}

void RewardAnimationCanvas::OnUserInput()
{
    HideUserInput();
    _canMoveToNextAnimation = true;
}

void RewardAnimationCanvas::OnShowRewardedVideo()
{
    // Blocks a second video and a plain opening while the first video is running. OnAdCanceled
    // gives both buttons back; after a reward they stay blocked until OfferDoubling enables them
    // for a later chest.
    SetDoubleButtonsInteractable(false);
    RewardedVideoManager::ShowRewardedVideo({
        .onRewardUser = [self = Ref(this)] { self->OnRewardUser(); },
        .onAdCancelled = [self = Ref(this)] { self->OnAdCanceled(); },
    });
}

void RewardAnimationCanvas::OnRewardUser()
{
    // Set together with the step flag, so the coroutine already sees the doubling when it wakes.
    _giveDoubleRewards = true;
    _canMoveToNextAnimation = true;
}

void RewardAnimationCanvas::OnAdCanceled()
{
    _giveDoubleRewards = false;
    SetDoubleButtonsInteractable(true);
}

}
