#pragma once

#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Waits, with the level paused, for a video that is to pay for a power-up, or says that the device is offline.
class LookingForRewardedPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> okButton;
        Ref<SceneObject> lookingForVideoParent;
        Ref<Ui::Image> spinnerImage;
        Ref<SceneObject> noInternetConnectionParent;
    };

    explicit LookingForRewardedPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _parts(std::move(wiring)) {}

    void ShowLookingForRewardedVideoPopup(Callback showRewardedVideoAction, Callback resumeLevelTimerAction);

    /// Ends the search, resumes the level and hides the panel; the callback follows.
    void DisablePanel(Callback callback);

    void OnCreate() override;

private:
    Task<> Search();

    Wiring _parts;
    bool _internetReachable = false;
    bool _isDismissed = false;
    Tween _spinnerTween;
    Routine _search;
    Callback _showRewardedVideoAction;
    Callback _resumeLevelTimerAction;
};

Ref<LookingForRewardedPanel> BuildLookingForRewardedPanel(Ui::Node parent);

}
