#pragma once

#include "engine/render/frame_builder.h"
#include "engine/render/page_painter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Times frames by the processor time of the main thread. After each frame that changed the screen it does what the
/// window would do before it calls the graphics library: it builds the draw list and paints new pictures.
class FrameMeter
{
public:
    /// Paints what shows already, unmeasured, as a window that has been showing it would have done: otherwise the first
    /// frame would pay for every picture on the screen, not only for the new ones.
    FrameMeter();

    void Measure(const std::function<void()>& runFrame);

    /// The figures of the frames since the last call, on one line.
    std::string TakeReport();

private:
    /// In milliseconds.
    struct Cost
    {
        double update = 0;
        double drawList = 0;
        double painting = 0;

        double Total() const { return update + drawList + painting; }
    };

    struct Figures
    {
        /// Without painting.
        std::vector<double> frames;
        int drawn = 0;
        int slow = 0;
        std::size_t mostDrawCalls = 0;
        Cost worst;
        /// In a row, for pictures still being painted.
        int mostFramesHeld = 0;
    };

    void Draw(Cost& cost);

    FrameBuilder _builder;
    PagePainter _painter;
    std::optional<std::uint64_t> _shownRevision;
    Figures _figures;
    int _framesHeld = 0;
    /// At the last report.
    double _workerMilliseconds = 0;
};

}
