/*
 * Shows a request's progress as a row that stays hidden while the request is inactive; Initialise
 * must come before UpdateLayout, which reads the request.
 */
#include "metagame/community/development/live_request_game_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "metagame/community/live_request_controller.h"
#include "runtime/format.h"

namespace Tumbletile
{

void LiveRequestGameView::UpdateLayout()
{
    Owner()->SetActive(_request->IsActive);
    if (!_request->IsActive)
        return;

    constexpr int Goal = LiveRequestController::MaxResponsesPerRequest;
    const int responses = _request->GetTheNumberOfResponses();
    _ui.originText->SetText(_request->Name);
    // The cast keeps the fraction: half the goal gives 60 of the 120 units, where whole-number
    // division would give none.
    _ui.progressImage->SetWidth(FullProgressWidth * static_cast<float>(responses) / Goal);
    _ui.progressText->SetText(Format("{0}/{1}", responses, Goal));
    if (_request->UserResponded)
        _ui.helpButton->SetInteractable(false);
}

}
