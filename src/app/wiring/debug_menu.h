#pragma once

namespace Tumbletile
{

/// Start-up hook: makes the debug menu with all of its pages.
void CreateDebugMenu();

}
