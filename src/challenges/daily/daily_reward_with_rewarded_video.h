#pragma once

#include "challenges/daily/a_daily_reward.h"
#include "engine/ui/node.h"
#include "kit/palette.h"

#include <map>

namespace Tumbletile
{

class DailyRewardItem;

/// A row of the rewarded-video machine: the day's first is free, each further one costs a rewarded video.
class DailyRewardWithRewardedVideo final : public ADailyReward
{
public:
    static constexpr const char* RewardedVideoOrigin = "daily_gift";

    struct Wiring
    {
        Ref<Ui::Button> claimButton;
        Ref<SceneObject> adsImage;
        Ref<SceneObject> claimedObject;
        /// Covers the row, and takes its taps.
        Ref<SceneObject> disabledObject;
        Ref<Ui::RectTransform> rewardsParent;
        Ref<Ui::RowLayout> rewardsLayoutGroup;
        Template<DailyRewardItem> dailyRewardItemTemplate;
        Ref<Ui::RectTransform> rectTransform;
        Ref<Ui::Image> backgroundImage;
        float normalWidth = 0;
        Color normalColor = Color::White();
        Tone normalTextMaterial = Tone::Card;
        float highlightWidth = 0;
        Color highlightColor = Color::White();
        Tone highlightTextMaterial = Tone::Gold;
        Ref<Ui::Image> adIcon;
        Ref<Ui::Image> loadingIcon;
    };

    explicit DailyRewardWithRewardedVideo(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Setting setting) override;
    void SetState(DailyRewardState state) override;
    /// Makes the items once; a row holds one to five.
    void SetRewards(const RewardList& rewards) override;

    Ref<SceneObject> RewardsParent() const { return _ui.rewardsParent->Owner(); }
    DailyRewardState State() const { return _state; }
    bool IsFree() const { return _isFree; }

    void OnDestroy() override;

private:
    void ApplyTextMaterials() const;
    void OnLanguageChange() const;
    void OnClickClaim();
    void ShowRewarded();
    void RewardedNotAvailable();

    Wiring _ui;
    DailyRewardState _state = DailyRewardState::Inactive;
    std::vector<std::pair<Ref<DailyRewardItem>, BaseReward>> _dailyRewardItems;
    bool _rewardsCreated = false;
    bool _isFree = false;
    NoRewardedAction _noRewardedFound;
    std::int64_t _currentTicksOnClaim = 0;
};

/// A row that fills the width of its column.
Ref<DailyRewardWithRewardedVideo> BuildDailyRewardWithRewardedVideo(Ui::Node parent, bool isFree);

}
