/*
 * Builds a debug page whose buttons each apply one status bar setting and whose texts show the
 * last values.
 */
#include "platform/status_bar/status_bar_debug_page.h"

#include "platform/status_bar/status_bar_android.h"

namespace Tumbletile
{

void StatusBarDebugPage::OnStart()
{
    using StatusBarAndroid::Applier;

    AddLongText("Status bar visibility", "");
    // Each button sets one property and leaves the other as it was; pressing it twice changes
    // nothing.
    AddButton("Visible", [] { Applier().SetStatusBarVisibility(true).Apply(); });
    AddButton("Invisible", [] { Applier().SetStatusBarVisibility(false).Apply(); });
    AddLongText("Status bar color", "");
    AddButton("Black", [] { Applier().SetStatusBarTextColorBlack(true).Apply(); });
    AddButton("White", [] { Applier().SetStatusBarTextColorBlack(false).Apply(); });
    // Passed as a function, so the value can be read anew.
    AddText("Last visibility set:", [] { return ToText(StatusBarAndroid::LastSetUiVisibilityValue()); });
    AddText("Last window Flags set:", [] { return ToText(StatusBarAndroid::LastWindowSetFlags()); });
}

}
