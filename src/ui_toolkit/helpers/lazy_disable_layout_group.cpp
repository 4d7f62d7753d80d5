/*
 * Switches a layout group on, rebuilds it in the next frame and switches it off again at the end
 * of that frame.
 */
#include "ui_toolkit/helpers/lazy_disable_layout_group.h"

#include "engine/scene/waits.h"

namespace Tumbletile
{

Task<> LazyDisableLayoutGroup::Refresh()
{
    ReferenceComponent()->SetEnabled(true);
    co_await NextFrame();
    Ui::Layout::RebuildNow(ReferenceComponent()->Transform());
    co_await EndOfFrame();
    ReferenceComponent()->SetEnabled(false);
}

}
