#pragma once

#include "scenes/revive/a_revive_panel.h"

namespace Tumbletile
{

/// Offers one video for each attempt, and coins after that or without a network. It can also start the level again.
class RevivePanelRewarded final : public ARevivePanel
{
public:
    struct Wiring
    {
        Parts revive;
        Ref<Ui::Button> homeButton;
        Ref<Ui::Button> replayButton;
    };

    explicit RevivePanelRewarded(Wiring wiring)
        : ARevivePanel(wiring.revive), _homeButton(wiring.homeButton), _replayButton(wiring.replayButton)
    {
    }

    void OnCreate() override;

private:
    void SwitchAcquisitionMethod(LoseType loseType) override;
    void RewardUser() override;
    void SetButtonsInteractable(bool interactable) override;

    Ref<Ui::Button> _homeButton;
    Ref<Ui::Button> _replayButton;
    bool _usedRewardedVideo = false;
};

}
