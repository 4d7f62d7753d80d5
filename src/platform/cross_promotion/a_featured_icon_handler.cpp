/*
 * Moves an image on to the next promoted game and reports the impression under the handler's own
 * placement.
 */
#include "platform/cross_promotion/a_featured_icon_handler.h"

#include "platform/cross_promotion/cross_promo.h"

namespace Tumbletile
{

void AFeaturedIconHandler::RefreshIcon()
{
    if (!_image || !CrossPromo::HasEntries())
        return;
    // HasEntries was checked above, so NextEntry returns a game and the dereferences below hold.
    _currentEntry = CrossPromo::Instance()->NextEntry();
    _image->SetSprite(_currentEntry->icon);
    CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _currentEntry->id, _currentEntry->trackId);
}

}
