#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class InGameDebugLogManagerCustom;

/// The console: its window of rows, hidden, and its popup, on a canvas of its own over everything.
Ref<InGameDebugLogManagerCustom> BuildInGameLogConsole();

}
