#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/store/coin_video_allowance.h"
#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Offers coins for a video to a player who leaves the full-screen store.
class NeedMoreCoinsPanel final : public PanelWithBackground
{
public:
    static constexpr const char* OriginForAnalytics = "exit_store";
    static constexpr const char* SaveKey = "need_more_coins_panel";

    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> claimNowButton;
        Ref<Ui::Label> coinsAmountText;
        Ref<SceneObject> raysImage;
        /// Rises with its parent when coins are paid.
        Ref<SceneObject> coinsRewardView;
        Ref<SceneObject> coinsRewardViewParent;
        int needMoreCoinsRewardAmount;
    };

    explicit NeedMoreCoinsPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// Does nothing without a network, or while the period's videos are used up.
    void EnablePanel(StoreOpenOrigin origin);

    void OnCreate() override;

private:
    void ShowRewardedVideo();
    Task<> OnRewardUser();
    void OnClosePanel();
    void ResetCoinsRewardView() const;
    void SetButtonsInteractable(bool interactable) const;

    Wiring _ui;
    CoinVideoAllowance _allowance;
    /// What this opening has paid.
    RewardList _cachedRewards;
    StoreOpenOrigin _origin = StoreOpenOrigin::None;
    Tween _raysTween;
    AdVisibilityBan _adVisibilityBan{"Need More Coins Popup"};
};

/// It opens at the meta-game's need-more-coins event.
Ref<NeedMoreCoinsPanel> BuildNeedMoreCoinsPanel(Ui::Node parent);

}
