/*
 * Clicks from code and from the pointer pass one check.
 */
#include "engine/ui/button.h"

namespace Tumbletile::Ui
{

void Button::Click()
{
    if (IsUsable())
        OnClick.Invoke();
}

}
