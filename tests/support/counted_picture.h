#pragma once

#include "engine/render/picture.h"

#include <atomic>
#include <cairo.h>

namespace Tumbletile
{

/// Counts its paintings, which are plain green. One that paints on the main thread only stands for letters. For the
/// engine's tests, which have the drawing library.
class CountedPicture : public Picture
{
public:
    explicit CountedPicture(bool anyThread = true) : Picture({10, 10}), _anyThread(anyThread) {}

    bool PaintsOnAnyThread() const override { return _anyThread; }

    void PaintTo(cairo_t* canvas) const override
    {
        ++paintings;
        cairo_set_source_rgb(canvas, 0, 1, 0);
        cairo_paint(canvas);
    }

    mutable std::atomic<int> paintings = 0;

private:
    bool _anyThread;
};

}
