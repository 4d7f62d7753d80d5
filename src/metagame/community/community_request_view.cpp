/*
 * Draws one request row and handles its help button. Setup stores the request and the page, and
 * UpdateView redraws the row from the request, so it must run again after a change to it. A help
 * grants a coin, starts its flight, records the help and then refreshes both the row and the
 * page's badge. Setup has to come before any tap, as the help handler uses the references it
 * stores.
 */
#include "metagame/community/community_request_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level_hud/flights/coins_animation_controller.h"
#include "metagame/community/community_view_controller.h"
#include "metagame/hub/data_manager.h"
#include "runtime/format.h"

#include <array>

namespace Tumbletile
{

namespace
{

/// A name always has the same face.
Sprite AvatarOf(const std::string& name)
{
    // The byte sum picks the entry: "Bo" gives 66 + 111 = 177, and 177 % 8 = 1, the cat.
    // Reordering or resizing the list changes existing faces.
    constexpr std::array Animals = {"fox", "cat", "bear", "panda", "frog", "rabbit", "pig", "owl"};
    std::size_t sum = 0;
    for (const unsigned char letter : name)
        sum += letter;
    return Sprite::Load(std::string("avatars/") + Animals.at(sum % Animals.size()));
}

// Announces the coin that was stored earlier; it adds none itself.
void ShowCoinArrived()
{
    DataManager::Get()->InvokeItemChangedEvent(ConstantsDEZ::COINS_KEY);
}

}

void ShowResponses(const LiveRequestsSystem::Request& request, Ui::Image& filler, Ui::Label& percentage)
{
    constexpr int Goal = LiveRequestController::MaxResponsesPerRequest;
    const int responses = request.GetTheNumberOfResponses();
    // The cast avoids integer division: 3 of 5 responses fill 0.6 of the bar, not 0.
    filler.SetFillAmount(static_cast<float>(responses) / Goal);
    percentage.SetText(Format("{0}/{1}", responses, Goal));
}

void CommunityRequestView::OnCreate()
{
    _ui.helpButton->OnClick.Add(this, &CommunityRequestView::OnHelpButton);
    _ui.helpDisabledButton->OnClick.Add(this, &CommunityRequestView::OnHelpDisabledButton);
}

void CommunityRequestView::Setup(Ref<LiveRequestController> system, LiveRequest request,
                                 Ref<CommunityViewController> page)
{
    _requestSystem = std::move(system);
    _activeRequest = std::move(request);
    _communityViewController = std::move(page);
    UpdateView();
}

void CommunityRequestView::UpdateView()
{
    _ui.avatar->SetSprite(AvatarOf(_activeRequest->Name));
    _ui.username->SetText(_activeRequest->Name);
    ShowResponses(*_activeRequest, *_ui.fillerImage, *_ui.percentageText);
    _ui.helpButton->Owner()->SetActive(!_activeRequest->UserResponded);
    _ui.helpDisabledButton->Owner()->SetActive(_activeRequest->UserResponded);
}

void CommunityRequestView::OnHelpButton()
{
    // The connection may have dropped since the row was drawn. Offline, nothing is granted and the
    // page redraws itself.
    if (!_communityViewController->CheckInternet())
    {
        _communityViewController->RefreshView();
        return;
    }
    // The coin is stored together with the help, so that a game closed while it flies still has it; the counter
    // rises when it arrives.
    DataManager::Get()->BuyItemFromStore(ConstantsDEZ::COINS_KEY, 1, false);
    CoinsAnimationController::Instance()->AnimateCoinsEarned(RewardsScreenOrigin::Home, _ui.coinSpawn->Position(), 1,
                                                             ShowCoinArrived, {}, true);
    // Recorded before the two refreshes, which read UserResponded.
    _requestSystem->UserHelpedRequest(_activeRequest);
    UpdateView();
    _communityViewController->UpdateBadge();
}

void CommunityRequestView::OnHelpDisabledButton()
{
    _ui.animator->SetTrigger("Show");
}

}
