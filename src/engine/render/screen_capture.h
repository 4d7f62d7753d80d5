#pragma once

#include "engine/render/bitmap.h"

namespace Tumbletile
{

/// A picture of the world as it is now, as large as the screen. It needs no window, and keeps nothing afterwards.
Bitmap CaptureScreen();

}
