/*
 * Builds one frame with a builder of its own and paints it in software at the screen's size.
 */
#include "engine/render/screen_capture.h"

#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"

namespace Tumbletile
{

Bitmap CaptureScreen()
{
    FrameBuilder frames;
    const DrawList& list = frames.Build();
    return SoftwareBackend().Paint(list, frames.GetAtlas(), {Screen::Width(), Screen::Height()});
}

}
