#pragma once

namespace Tumbletile
{

/// Start-up hook: makes the sound, the vibration, the pools and the message windows, which all outlive the scenes.
void CreateUiToolkit();

}
