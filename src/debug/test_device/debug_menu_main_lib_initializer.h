#pragma once

namespace Tumbletile::DebugMenuMainLibInitializer
{

/// Start-up hook: puts the debug menu under `TestDevice`, and sends its log lines with the crash reports.
void Initialize();

}
