/*
 * Starts a layout rebuild, delayed by a frame, on each localization update.
 */
#include "ui_toolkit/helpers/force_update_layout_on_localization_update.h"

#include "engine/scene/waits.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void ForceUpdateLayoutOnLocalizationUpdate::OnCreate()
{
    LocalizationController::OnLocalizationUpdateEvent().Add(this, [this] { Rebuild().Forget(); });
}

Task<> ForceUpdateLayoutOnLocalizationUpdate::Rebuild()
{
    co_await NextFrame();
    // The object may have been destroyed during the wait, and then its transform must not be
    // touched.
    if (IsAlive())
        Ui::Layout::RebuildNow(Transform());
}

}
