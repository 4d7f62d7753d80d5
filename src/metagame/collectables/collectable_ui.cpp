/*
 * Fills in a collectable's icon and amount and switches their visibility.
 */
#include "metagame/collectables/collectable_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "runtime/format.h"

namespace Tumbletile
{

void CollectableUITemplate::Setup(Sprite collectableIcon, int amountCollected, bool visible, bool preserveAspect)
{
    // A view set up as hidden still gets its icon and amount below, so Reveal has only to enable
    // them.
    SetVisible(visible);
    _ui.collectableImage->SetSprite(std::move(collectableIcon));
    _ui.collectableImage->SetPreserveAspect(preserveAspect);
    UpdateAmount(amountCollected);
}

void CollectableUITemplate::UpdateAmount(int amount)
{
    _ui.collectableAmount->SetText(amount == 0 ? "" : ToText(amount));
}

void CollectableUITemplate::SetVisible(bool visible)
{
    // Only the two graphics are switched. The owner object stays active.
    _ui.collectableImage->SetEnabled(visible);
    _ui.collectableAmount->SetEnabled(visible);
}

}
