#pragma once

#include "challenges/daily/a_daily_reward.h"
#include "engine/render/sprite.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// A day of the plain machine's seven-day cycle: its number, its gifts and whether they are claimed.
class DailyRewardContent final : public ADailyReward
{
public:
    static constexpr const char* DayKey = "dez_daily_gift_day";
    static constexpr const char* CollectAllKey = "dez_daily_gift_collect_all_gift";
    static constexpr const char* ClaimLastGiftKey = "dez_daily_gift_claim_last_gift";

    struct Wiring
    {
        Ref<Ui::Label> title;
        Ref<SceneObject> unclaimedObject;
        Ref<SceneObject> claimedObject;
        /// Only the cycle's last day has one.
        Ref<Ui::Label> lastRewardMessage;
        Ref<Ui::Button> claimButton;
        Ref<Ui::Image> background;
        Sprite highlightBackground;
        Sprite inactiveBackground;
        Sprite claimedBackground;
        std::vector<Ref<Ui::Image>> itemsImages;
        std::vector<Ref<Ui::Label>> itemsAmounts;
    };

    explicit DailyRewardContent(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Setting setting) override;
    void SetState(DailyRewardState state) override;
    /// Fills as many places as there are; a place without a gift keeps what it had.
    void SetRewards(const RewardList& rewards) override;
    void ClaimReward();

private:
    Wiring _ui;
    std::function<void()> _claimAction;
};

/// A day's card, for up to `places` gifts. The last day of the cycle is larger, and tells so.
Ref<DailyRewardContent> BuildDailyRewardContent(Ui::Node parent, int places, bool isLastDay);

}
