#pragma once

#include "challenges/widgets/home_button_animation_timings.h"
#include "challenges/widgets/progress_bar.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/interfaces/home_animations.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{

class ChestChallengeDataManager;
enum class AnimationOrigin;

namespace Ui
{
class Button;
class RectTransform;
}

/// Shows how full a chest is, on the home or the results screen, and opens it when it is full.
class BaseChestHomeButton : public Component, public IHomeAutoRewardAnimation, public IPanelStateListener
{
public:
    struct Parts
    {
        /// Where the opening's animation starts.
        Ref<Ui::RectTransform> chestIcon;
        Ref<ProgressBar> progressBar;
        Ref<Ui::Label> collectedRequiredAmountText;
        Ref<Ui::Button> openChestButton;
        Color inProgressColor = Color::Hex(0x58B1FE);
        Color completedProgressColor = Color::Hex(0x60E065);
        HomeButtonWithCircularBarAnimationTimings timings = {};
    };

    /// Takes out the rewards that stand for nothing.
    static void RemoveNoneRewardsFromChest(RewardList& rewards);

    virtual void Initialize(Ref<ChestChallengeDataManager> challengeDataManager);

    /// Shows the count now, or leaves it to the screen's next animation.
    void UpdateChestValues(bool instant);
    Task<> AutoAnimateReward() final;

    void BeforeShowPanel() final { UpdateChestValues(!_willAnimate); }
    void AfterShowPanel() final {}
    void BeforeClosePanel() final {}
    void AfterClosePanel() final {}

protected:
    BaseChestHomeButton(Parts parts, AnimationOrigin chest) : _parts(std::move(parts)), _chest(chest) {}

    Progress CurrentProgress() const;

    /// Fills the bar up to the present count. The label changes half-way.
    Sequence CreateFillSequence();
    /// Plays that, if a change is waiting.
    Task<> AnimatePendingChange();

    Parts _parts;
    /// What the button shows.
    int _currentAmount = 0;
    bool _willAnimate = false;

private:
    bool IsStarChest() const;
    void OnButtonClick() const;
    void ShowCount(Progress progress) const;
    void ShowColor(Progress progress) const;

    AnimationOrigin _chest;
    Ref<ChestChallengeDataManager> _chestChallengeDataManager;
};

}
