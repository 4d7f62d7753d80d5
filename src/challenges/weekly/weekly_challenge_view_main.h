#pragma once

#include "challenges/core/challenge_main_panel.h"
#include "engine/scene/template.h"

namespace Tumbletile
{

class WeeklyRewardContent;

namespace Ui
{
class ScrollView;
}

/// The progress of the present tier, and the list of all tiers.
class WeeklyChallengeViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> title;
        Ref<Ui::Button> infoButton;
        Ref<Ui::Image> challengeImage;
        Ref<Ui::Image> challengeBanner;
        Ref<Ui::Image> collectableImage;
        Ref<SceneObject> currentRewardParent;
        Ref<Ui::Image> fillBar;
        Ref<Ui::Label> collectedAmountText;
        Ref<Ui::ScrollView> scrollRect;
        Ref<SceneObject> rewardsParent;
        Template<WeeklyRewardContent> weeklyRewardTemplate;
    };

    explicit WeeklyChallengeViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;

    /// Neither uses its callback. It becomes the popup queue's active popup while it shows, as every panel does, since
    /// its close tells the queue that none is active any more.
    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

    void UpdateBannerImages();

private:
    void SetupInProgressView();
    Task<> SnapToCenter(Ref<WeeklyRewardContent> row);
    void ReleaseResources() const;

    Wiring _ui;
    /// By tier. They are made at the first opening, and kept.
    std::vector<Ref<WeeklyRewardContent>> _rewardContents;
};

}
