/*
 * Measures what each frame costs the main thread. `Measure` runs the frame and, if the world's
 * revision differs from the one last drawn, `Draw` also builds the draw list and paints pictures.
 * The costs gather in `_figures` until `TakeReport` turns them into a line and starts afresh.
 */
#include "drive/frame_meter.h"

#include "engine/scene/world.h"
#include "runtime/format.h"
#include "runtime/jobs.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace Tumbletile
{
namespace
{

constexpr double SlowFrame = 50;

// Counts the calling thread's processor time, so sleep and work on other threads add nothing.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsOf(const std::function<void()>& work)
{
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

}

FrameMeter::FrameMeter()
{
    // A few frames, for the pictures that the atlas spreads over several.
    constexpr int MostFrames = 10;
    for (int frame = 0; frame < MostFrames; ++frame)
    {
        _builder.Build();
        _painter.Paint(_builder.GetAtlas(), PagePainter::Finish::Now);
        Jobs::Settle();
        if (!_builder.GetAtlas().WantsAnotherFrame() && !_painter.IsBusy())
            break;
    }
    _shownRevision = World::Revision();
    _workerMilliseconds = _painter.WorkerMilliseconds();
}

void FrameMeter::Measure(const std::function<void()>& runFrame)
{
    Cost cost{.update = MillisecondsOf(runFrame)};
    if (_shownRevision != World::Revision())
        Draw(cost);

    // Painting is left out here but counts towards the slow and the worst frames.
    _figures.frames.push_back(cost.update + cost.drawList);
    if (cost.Total() > SlowFrame)
        ++_figures.slow;
    if (cost.Total() > _figures.worst.Total())
        _figures.worst = cost;
}

void FrameMeter::Draw(Cost& cost)
{
    _shownRevision = World::Revision();
    ++_figures.drawn;
    cost.drawList = MillisecondsOf(
        [this] { _figures.mostDrawCalls = std::max(_figures.mostDrawCalls, _builder.Build().Batches().size()); });
    cost.painting = MillisecondsOf([this] { _painter.Paint(_builder.GetAtlas()); });
    // `_framesHeld` lies outside `_figures`, so a row of waiting frames goes on counting across a
    // report.
    if (PagePainter::IsFrameReady(_builder.GetAtlas()))
        _framesHeld = 0;
    else
        _figures.mostFramesHeld = std::max(_figures.mostFramesHeld, ++_framesHeld);
    // An empty revision differs from every real one, so the next frame is drawn even if the world
    // stays as it is.
    if (_builder.GetAtlas().WantsAnotherFrame() || _painter.IsBusy())
        _shownRevision.reset();
}

std::string FrameMeter::TakeReport()
{
    // The names bind by position and must follow the order of the fields in `Figures`.
    auto [frames, drawn, slow, mostDrawCalls, worst, mostFramesHeld] = std::exchange(_figures, {});
    const double workerMilliseconds =
        _painter.WorkerMilliseconds() - std::exchange(_workerMilliseconds, _painter.WorkerMilliseconds());
    if (frames.empty())
        return "no frames";
    // Of 200 sorted frames, the median is the one at index 100 and the 99 % figure the one at
    // index 198.
    std::ranges::sort(frames);
    return Format("{0} frames, {1} drawn, at most {2} draw calls; ", frames.size(), drawn, mostDrawCalls) +
           Format("update and draw list: median {0:0.00} ms, 99 % {1:0.00} ms; ", frames[frames.size() / 2],
                  frames[frames.size() * 99 / 100]) +
           Format("worst frame {0:0.0} ms ({1:0.0} update, {2:0.0} draw list, {3:0.0} painting), ", worst.Total(),
                  worst.update, worst.drawList, worst.painting) +
           Format("{0} over {1} ms; ", slow, SlowFrame) +
           Format("pictures painted on the workers in {0:0.0} ms, while up to {1} frames waited", workerMilliseconds,
                  mostFramesHeld);
}

}
