#pragma once

#include "engine/scene/template.h"
#include "metagame/clock/connectable.h"
#include "metagame/community/live_request_controller.h"
#include "metagame/hub/game_flow_state.h"

namespace Tumbletile
{

class Animator;
class CommunityBadgeController;
class CommunityRequestView;
class CommunityViewLayoutController;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// The home screen's community page: the requests that the player can help, and the player's own. It needs online time.
class CommunityViewController : public Component, public IConnectable
{
public:
    /// The part with the player's own request.
    struct AskPanel
    {
        Ref<SceneObject> notWaitingForLives;
        Ref<Ui::Button> canAskButton;
        Ref<Ui::Button> canNotAskButton;
        Ref<SceneObject> canNotAskNoTime;
        Ref<SceneObject> canNotAskWithTime;

        /// Both count down to the next allowed request.
        Ref<Ui::Label> timeRemaining;
        Ref<Ui::Label> timeRemainingMessage;

        /// The tips that say why the player cannot ask.
        Ref<Animator> livesFullTip;
        Ref<Animator> livesBankFullTip;
        Ref<Animator> cooldownTip;
    };

    struct WaitingPanel
    {
        Ref<SceneObject> waitingForLives;
        Ref<Ui::Label> timeRemainingWaiting;
        Ref<Ui::Label> percentage;
        Ref<Ui::Image> filler;
    };

    struct NoInternetPanel
    {
        Ref<SceneObject> noInernetCointainer;
        Ref<SceneObject> retryButtonContainer;
        Ref<Ui::Button> retryButton;

        /// Its clip frees the retry button again.
        Ref<Animator> noInternetAnimator;
    };

    struct Wiring
    {
        Ref<SceneObject> lockedParent;
        Ref<SceneObject> unlockedParent;
        Ref<LiveRequestController> requestSystem;
        Ref<CommunityBadgeController> badgeController;
        Ref<CommunityViewLayoutController> communityViewLayoutController;
        Ref<SceneObject> requestsParent;
        Template<CommunityRequestView> requestTemplate;

        AskPanel ask;
        WaitingPanel waiting;
        NoInternetPanel offline;

        /// Whether a change of connectivity refreshes the page.
        bool hasInternet = true;
    };

    explicit CommunityViewController(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Updates the simulation and all that the page shows.
    void RefreshView();
    void UpdateBadge();
    bool CheckInternet() const;

    void ChangeConnectivityStatus(bool status) override;
    void OnCreate() override { InitialSetup(); }
    void OnEnable() override;
    void OnDisable() override { _timeCount.Stop(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void InitialSetup();
    void UpdateViewStatus();
    void ClearAndGenerateBotRequests();
    void RefreshUserRequestView();
    void SetupNoInternet();

    Task<> CountTime();
    void UpdateTime();

    /// Returns whether the present state's countdown has passed zero.
    bool ShowCountdown();

    void OnAskButton();
    void OnCanNotAskButton();
    void OnGameFlowStateChange(GameFlowState state);

    Wiring _ui;
    UserLifeRequestState _state = UserLifeRequestState::CAN_ASK_FOR_LIVES;
    Routine _timeCount;
};

}
