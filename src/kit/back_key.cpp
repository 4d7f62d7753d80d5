/*
 * Answers the back key with a click on the first visible item that has an enabled shortcut and can
 * be tapped. Items that fail a test are passed over, so the order of `Ui::ListVisible` decides
 * which button wins.
 */
#include "kit/back_key.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"

namespace Tumbletile::Kit
{

bool BackKeyShortcut::ClickTopmost()
{
    for (const Ui::VisibleItem& item : Ui::ListVisible())
    {
        const auto shortcut = item.object->Get<BackKeyShortcut>();
        if (shortcut && shortcut->IsActiveAndEnabled() && item.interactable && Ui::FindTapPoint(item))
        {
            item.object->Get<Ui::Button>()->Click();
            return true;
        }
    }
    return false;
}

}
