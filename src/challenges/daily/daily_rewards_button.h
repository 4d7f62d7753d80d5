#pragma once

#include "challenges/core/challenge_show_button.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The daily reward's button: a gift, or a chest on the cycle's last day, marked while today's gift waits, and a
/// searching look while a video is looked for.
class DailyRewardsButton final : public ChallengeShowButton
{
public:
    /// Behind every other button once today's gift is claimed.
    static constexpr int ClaimedPriority = 99;
    /// The cycle's last row, which holds the chest.
    static constexpr int ChestDay = 6;

    struct Wiring
    {
        ChallengeShowButton::Parts button;
        Ref<Ui::Image> itemImage;
        Ref<SceneObject> attentionIcon;
        Ref<SceneObject> claimImage;
        Sprite giftSprite;
        Sprite chestSprite;
        Ref<SceneObject> normalIcons;
        Ref<SceneObject> searchingIcons;
    };

    explicit DailyRewardsButton(Wiring wiring);

    void UpdateView(int day) const;
    void SetSearching(bool status) const;
    int GetViewPriority() const override;

    void OnStart() override { SetSearching(false); }

private:
    Wiring _ui;
};

Ref<ChallengeShowButton> BuildDailyRewardsButton(Ui::Node parent);

}
