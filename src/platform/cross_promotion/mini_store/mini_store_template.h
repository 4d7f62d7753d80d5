#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class UiMiniStoreIconsPanel;

/// The store takes the whole canvas. With `useExpandMethod`, games beyond one row fold away instead of scrolling.
Ref<UiMiniStoreIconsPanel> BuildMiniStore(Ui::Node canvas, bool useExpandMethod = false);

}
