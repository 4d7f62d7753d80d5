/*
 * Declares a list that follows the controller's events from its start on and keeps one row for
 * each simulated request.
 */
#pragma once

#include "engine/scene/template.h"
#include "metagame/community/development/live_request_game_view.h"

#include <map>

namespace Tumbletile
{

class LiveRequestController;

/// A development view: the simulated players' requests as a list. Helping here earns no coin.
class LiveRequestListGameView : public Component
{
public:
    struct Wiring
    {
        Ref<LiveRequestController> controller;
        Ref<SceneObject> root;
        Ref<Ui::Label> coinsText;
        Template<LiveRequestGameView> requestTemplate;
    };

    explicit LiveRequestListGameView(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnStart() override;

private:
    void OnRequestCreated(const LiveRequest& request);
    void OnRequestUpdated(const LiveRequest& request);
    void OnRequestDeleted(const LiveRequest& request);
    void OnCoinsAdded();

    Wiring _ui;
    // Leads from a request to its row. The key is the shared request itself, not its contents, so
    // two requests with the same name keep separate rows.
    std::map<LiveRequest, Ref<LiveRequestGameView>> _gameViewsByRequest;
};

}
