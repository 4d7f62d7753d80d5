#pragma once

#include "engine/scene/component.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "runtime/task.h"

#include <array>

namespace Tumbletile
{

class JigsawController;
class RewardView;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// The top of the jigsaw's main panel: the bar of placed pieces with a gift for each tier, the counter, the countdown
/// and the rules button. It holds the tier arithmetic that limits the collectables and the earned pieces, and pays a
/// tier when a placed piece reaches it.
class JigsawHeader final : public Component
{
public:
    struct Wiring
    {
        /// One for each tier, along the bar.
        std::array<Ref<Ui::Button>, JigsawRules::TierCount> giftButtons;
        /// The preview of a tier's rewards.
        Ref<SceneObject> rewardsObj;
        Ref<SceneObject> rewardsHolder;
        Ref<Ui::Image> sliderImg;
        Ref<Ui::Label> bannerText;
        Ref<Ui::Label> timerText;
        Ref<Ui::Button> infoButton;
    };

    explicit JigsawHeader(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetController(Ref<JigsawController> controller) { _controller = std::move(controller); }

    int GetCurrentMax() const { return JigsawRules::GetCurrentMax(Owned()); }
    int GetDifferenceToMax() const { return JigsawRules::GetDifferenceToMax(Owned()); }
    int GetCurrentMaxDifference() const { return JigsawRules::GetCurrentMaxDifference(Owned()); }
    bool ShouldBreakForReward() const { return JigsawRules::ShouldBreakForReward(Owned()); }
    static int GetNextRewardIndex(int placed) { return JigsawRules::GetNextRewardIndex(placed); }

    void SetUpView(int placed, float size);
    void ToggleGiftButtons(int placed);
    /// After each placed piece: pays a tier that it reaches at once, in the same save as the piece, then shows the
    /// progress and plays the tier's chest.
    Task<> CheckForReward(int placed, int delayBetweenPiecesMilliseconds);

    void ShowTierRewards(int tierIndex);
    void CloseRewardBox();
    bool IsBoxOpen() const { return _isBoxOpen; }

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    JigsawRules::Owned Owned() const;
    void ShowPlaced(int placed, int total);
    void OpenRewardsBox();
    void HandleTouches();
    void ReleaseResources();

    Wiring _ui;
    Ref<JigsawController> _controller;
    std::vector<Ref<RewardView>> _activeRewardsViews;
    bool _isBoxOpen = false;
};

}
