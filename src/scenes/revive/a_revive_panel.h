#pragma once

#include "metagame/level/lose_type.h"
#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class LevelBadgeView;
class LevelRuntimeData;
class WhatYouWillLoseBox;

namespace Ui
{
class Button;
class Label;
}

/// Offers to go on with a lost level, for coins or for a video. Closing it first shows what will be lost, and only
/// then gives up. The view hub owns it.
class ARevivePanel : public PanelWithBackground
{
public:
    using ReviveCallback = std::function<void(bool usingCoins, bool userInitiallyPressedCloseOnRevive)>;

    struct Parts
    {
        PanelSetup panel;
        Ref<Ui::Label> titleText;
        Ref<LevelBadgeView> levelBadge;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> reviveCoinsButton;
        Ref<Ui::Label> reviveUsingCoinsText;
        Ref<Ui::Button> reviveVideoButton;
        Ref<Ui::Label> reviveWatchingVideoText;

        /// The offer, with a picture for each kind of loss, and what takes its place at the first press of close.
        Ref<SceneObject> reviveRewardDataObject;
        Ref<SceneObject> timeIsUpDataObject;
        Ref<SceneObject> outOfSpaceDataObject;
        Ref<SceneObject> whatYouWillLoseObject;
        Ref<WhatYouWillLoseBox> whatYouWillLoseBox;
    };

    static constexpr float AnimationDuration = 0.25f;
    static constexpr int BasePrice = 100;

    /// Either callback runs once the panel has closed.
    void Show(std::shared_ptr<LevelRuntimeData> levelData, ReviveCallback onRevive, Callback onAbandon);
    /// Closes with neither callback: the level under it has been left.
    void OnNewGame() override;

    void OnCreate() override;

protected:
    explicit ARevivePanel(Parts parts) : PanelWithBackground(parts.panel), _ui(std::move(parts)) {}

    virtual int CoinsPriceFor([[maybe_unused]] const LevelRuntimeData& levelData) const { return BasePrice; }

    /// Decides which of the two buttons this loss gets.
    virtual void SwitchAcquisitionMethod(LoseType loseType) = 0;
    virtual void ReviveUsingRewardedVideo();
    virtual void RewardUser();

    /// The buttons are locked while a video is on its way.
    virtual void SetButtonsInteractable(bool interactable);

    void ClosePanel();
    void HideThen(Callback callback);

    Parts _ui;

private:
    void SetupPanelFor(LoseType loseType);
    void SwitchData(bool showWhatWillLose);
    void ReviveUsingCoins();
    void Revive(bool usingCoins);

    StoreOpenOrigin _reviveStoreOpenOrigin = StoreOpenOrigin::None;
    ReviveCallback _onRevive;
    Callback _onAbandon;
    bool _userInitiallyPressedCloseOnRevive = false;
    int _coinsRequired = BasePrice;
};

}
