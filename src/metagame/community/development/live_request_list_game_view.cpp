/*
 * Mirrors the controller's simulated requests as rows, which its events create, refresh and
 * destroy, and passes a press of a row's help button back to it.
 */
#include "metagame/community/development/live_request_list_game_view.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "metagame/community/live_request_controller.h"
#include "runtime/format.h"

namespace Tumbletile
{

void LiveRequestListGameView::OnStart()
{
    LiveRequestController& controller = *_ui.controller;
    controller.OnRequestCreatedEvent.Add(this, &LiveRequestListGameView::OnRequestCreated);
    controller.OnRequestUpdatedEvent.Add(this, &LiveRequestListGameView::OnRequestUpdated);
    controller.OnRequestDeletedEvent.Add(this, &LiveRequestListGameView::OnRequestDeleted);
    controller.OnCoinsAdded.Add(this, &LiveRequestListGameView::OnCoinsAdded);
    // Requests made before this view started raise no second creation event, so their rows are
    // made here.
    for (const LiveRequest& request : controller.BotRequests())
        OnRequestCreated(request);
}

void LiveRequestListGameView::OnRequestCreated(const LiveRequest& request)
{
    const auto row = Instantiate(_ui.requestTemplate, _ui.root);
    row->Initialise(request);
    row->UpdateLayout();
    // The request is captured by value, as the reference passed in need not outlive this call.
    row->HelpButton()->OnClick.Add(this, [this, request] { _ui.controller->UserHelpedRequest(request); });
    _gameViewsByRequest[request] = row;
}

void LiveRequestListGameView::OnRequestUpdated(const LiveRequest& request)
{
    // Updates also come for the player's own request, which has no row.
    if (const auto row = _gameViewsByRequest.find(request); row != _gameViewsByRequest.end())
        row->second->UpdateLayout();
}

void LiveRequestListGameView::OnRequestDeleted(const LiveRequest& request)
{
    // Taking the entry out of the map first leaves no reference there to a destroyed row.
    if (const auto row = _gameViewsByRequest.extract(request))
        row.mapped()->Owner()->Destroy();
}

void LiveRequestListGameView::OnCoinsAdded()
{
    _ui.coinsText->SetText(ToText(_ui.controller->D_GetEarnedCoins()));
}

}
