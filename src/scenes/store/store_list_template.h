#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class StorePopup;

/// What a store's list stands on.
enum class StoreHost
{
    FooterPage,
    FullScreen,
    Dialog,
};

/// The list of packs. It fills its parent.
Ref<StorePopup> BuildStoreList(Ui::Node parent, StoreHost host);

}
