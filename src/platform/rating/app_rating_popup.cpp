/*
 * Shows a plain alert in the editor, picks the popup class for the running platform, and opens the
 * store page for the app's own Android bundle id.
 */
#include "platform/rating/app_rating_popup.h"

#include "app_core/declination/app_declination_manager.h"
#include "debug/dialog/editor_ui_dialog.h"
#include "foundation/platform/device_apps.h"
#include "foundation/threading/thread_manager.h"
#include "platform/native/native.h"
#include "platform/rating/app_rating_popup_android.h"

namespace Tumbletile
{

void AppRatingPopupEditor::ShowRatingPopup()
{
    EditorUiDialog::Alert("AppRatingPopupEditor", "ShowRatingPopup", {"OK"});
}

std::unique_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation()
{
    // The editor is tested before the platforms, so that it gets its alert even where a platform
    // test would hold there too.
    if (Native::IsEditor())
        return std::make_unique<AppRatingPopupEditor>();
    if (Native::IsAndroid())
        return std::make_unique<AppRatingPopupAndroid>();
    if (Native::IsIos())
        return std::make_unique<AppRatingPopupIos>();
    return std::make_unique<AppRatingPopupDummy>();
}

void OpenOwnStorePage()
{
    ThreadManager::Instance().RunOnMainThread(
        [] { DeviceApps::OpenInNativeStore(AppDeclinationManager::Android()->bundleId); });
}

}
