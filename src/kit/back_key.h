#pragma once

#include "engine/scene/component.h"

namespace Tumbletile::Kit
{

/// Makes the back key stand for a tap on the button on its object. Every `CloseButton` has one; a window that answers
/// the key by itself switches it off.
class BackKeyShortcut final : public Component
{
public:
    /// Clicks the button that a tap could reach, and returns whether there was one.
    static bool ClickTopmost();
};

}
