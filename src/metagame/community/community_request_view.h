#pragma once

#include "engine/scene/component.h"
#include "metagame/community/request.h"

namespace Tumbletile
{

class Animator;
class CommunityViewController;
class LiveRequestController;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// Shows how many of the five responses a request has.
void ShowResponses(const LiveRequestsSystem::Request& request, Ui::Image& filler, Ui::Label& percentage);

/// One simulated player's request on the community page. Helping it earns a coin.
class CommunityRequestView : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> avatar;
        Ref<Ui::Label> username;
        Ref<Ui::Label> percentageText;
        Ref<Ui::Image> fillerImage;
        Ref<Ui::Button> helpButton;
        Ref<Ui::Button> helpDisabledButton;
        Ref<SceneObject> coinSpawn;

        /// The tip that the player has already helped.
        Ref<Animator> animator;
    };

    explicit CommunityRequestView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Ref<LiveRequestController> system, LiveRequest request, Ref<CommunityViewController> page);
    void UpdateView();

    void OnCreate() override;

private:
    void OnHelpButton();
    void OnHelpDisabledButton();

    Wiring _ui;
    LiveRequest _activeRequest;
    Ref<LiveRequestController> _requestSystem;
    Ref<CommunityViewController> _communityViewController;
};

}
