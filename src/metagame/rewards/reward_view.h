#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class MultipliedRewardsAnimation;
class RewardViewLabelAdapter;

namespace Ui
{
class Image;
class Label;
class RectTransform;
}

/// Whatever stands for a reward on a screen.
class IRewardView
{
public:
    virtual ~IRewardView() = default;

    virtual Ref<SceneObject> Transform() const = 0;

    /// Empty outside the user interface.
    virtual Ref<Ui::RectTransform> RectTransform() const;
    virtual void SetupView(const BaseReward& reward) = 0;
};

/// A reward's icon with its amount. It fits whatever size it is given; see `CreateRewardView`.
class RewardView : public Component, public IRewardView
{
public:
    struct Wiring
    {
        Ref<Ui::Image> itemImage;
        Ref<Ui::Label> itemAmount;
        Template<MultipliedRewardsAnimation> multipliedRewardsAnimation = {};
        std::vector<Ref<RewardViewLabelAdapter>> labelAdapters = {};
    };

    explicit RewardView(Wiring wiring) : _wiring(std::move(wiring)) {}

    const Ref<Ui::Label>& ItemAmount() const { return _wiring.itemAmount; }

    Ref<SceneObject> Transform() const override { return Owner(); }

    /// Takes effect once the weekly challenge knows its token, which an icon may show.
    void SetupView(const BaseReward& reward) override;

    /// Counts the amount up to its multiple. The caller plays the sequence.
    Sequence MultiplyAmountWithAnimation(const BaseReward& reward, int multiplier, float duration,
                                         bool showMultiplyTextAnimation);
    void AdaptLabels();

    void OnUpdate() override { AdaptLabels(); }

private:
    Task<> ShowWhenIconsAreReady(BaseReward reward);

    Wiring _wiring;
};

/// A chest that is shown in a reward's place, and keeps its contents to itself.
class ChestRewardView : public Component, public IRewardView
{
public:
    Ref<SceneObject> Transform() const override { return Owner(); }
    void SetupView(const BaseReward&) override {}
};

}
