/*
 * Writes the count even when the badge is hidden, so its text is current once shown.
 */
#include "metagame/community/community_badge_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "runtime/format.h"

namespace Tumbletile
{

void CommunityBadgeController::ChangeAmount(int total, bool enable)
{
    _ui.amount->SetText(ToText(total));
    _ui.badgeHolder->SetActive(enable);
}

}
