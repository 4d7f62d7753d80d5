/*
 * Puts the report in a system dialog whose single OK button runs nothing further.
 */
#include "device/ads/ad_inspector.h"

#include "device/dialogs/system_dialog.h"

namespace Tumbletile::Device
{

void ShowAdInspector(const std::string& title, const std::string& report)
{
    SystemDialog("AdInspector", title, report).AddButton("CloseAdInspector", Tone::Calm, "OK", [] {});
}

}
