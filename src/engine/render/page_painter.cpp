#include "engine/render/page_painter.h"

#include "engine/render/painting_bands.h"
#include "engine/render/picture.h"
#include "runtime/jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <optional>

namespace Tumbletile
{
namespace
{

constexpr int DraftShrinking = 4;

/// Of main-thread painting in a frame; the picture that crosses it is finished.
constexpr auto FrameBudget = std::chrono::milliseconds(12);

/// So many frames keep the picture before while pictures are painted, about half a second; then the frame waits. A
/// board of two hundred pieces takes about that long on the workers.
constexpr int MostFramesHeld = 30;

/// Of the shared workers' jobs, at most.
constexpr int MostJobs = 3;

/// Beyond this a frame that waits for the workers shows what it has, as when they have stopped at the end.
constexpr auto LongestWait = std::chrono::seconds(2);

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

PagePainter::Patch PaintWholePage(const Atlas::Upload& upload)
{
    Bitmap pixels = upload.Pixels();
    const Vector2Int size = {pixels.width, pixels.height};
    return {upload.page, size, Vector2Int::Zero(), std::move(pixels)};
}

Atlas::Upload DraftOf(Atlas::Upload upload)
{
    upload.size = {upload.size.x / DraftShrinking + 1, upload.size.y / DraftShrinking + 1};
    return upload;
}

}

/// The pictures for the workers, and what they hand back. It outlives the painter, for the work still underway when it
/// goes. A few jobs of the shared workers take pictures from it until none is left, and a frame that must wait takes
/// some too, so that the pictures never wait for the workers' other jobs.
struct PagePainter::Mailbox
{
    struct Work
    {
        Atlas::Upload upload;
        Vector2Int textureSize;
        bool isBackground;
        /// The painter's call that queued it.
        std::uint64_t call;
    };

    struct Finished
    {
        std::uint64_t ticket;
        Patch patch;
    };

    /// Paints one picture on this thread, if one is left; with `before`, no background and only one queued before that
    /// call. Of the earliest call's pictures it takes the largest, so that the last to be finished is a small one and
    /// the threads end close together. Takes and gives back the lock.
    bool PaintOne(std::unique_lock<std::mutex>& lock, std::optional<std::uint64_t> before = std::nullopt)
    {
        const auto takes = [&](const Work& work) { return !before || (!work.isBackground && work.call < *before); };
        auto next = std::ranges::find_if(queued, takes);
        if (next == queued.end())
            return false;
        for (auto other = next; other != queued.end() && other->call == next->call; ++other)
        {
            if (takes(*other) && Area(other->upload.size) > Area(next->upload.size))
                next = other;
        }
        const Work work = std::move(*next);
        queued.erase(next);
        lock.unlock();
        const Atlas::Upload& upload = work.upload;
        Patch patch = work.isBackground ? PaintWholePage(upload)
                                        : Patch{upload.page, work.textureSize, upload.corner, upload.Pixels()};
        lock.lock();
        finished.push_back({upload.ticket, std::move(patch)});
        --underway;
        arrived.notify_all();
        return true;
    }

    static std::int64_t Area(Vector2Int size) { return std::int64_t{size.x} * size.y; }

    /// Whether a picture has been handed back, or none is left to wait for.
    bool HasNews() const { return !finished.empty() || underway == 0; }

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Work> queued;
    std::vector<Finished> finished;
    /// Queued or being painted.
    int underway = 0;
    int jobs = 0;
    double workerMilliseconds = 0;
};

PagePainter::PagePainter() : _mailbox(std::make_shared<Mailbox>()) {}

PagePainter::~PagePainter() = default;

std::vector<PagePainter::Patch> PagePainter::Paint(Atlas& atlas, Finish finish, const Meanwhile& meanwhile)
{
    const auto start = std::chrono::steady_clock::now();
    ++_calls;
    std::vector<Patch> patches;
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    for (const Atlas::Upload& upload : uploads)
        Start(atlas, upload, patches, finish);
    if (meanwhile)
        meanwhile(uploads);
    PaintWaiting(atlas, patches, finish == Finish::Now);
    // What is left of the frame's time helps the workers with the pictures that it shows and they have not begun, and
    // awaits those they have, so that the frame shows as soon as they are done rather than being built once more.
    HelpUntilReady(atlas, patches, start + FrameBudget);

    if (!IsFrameReady(atlas) && (finish == Finish::Now || ++_framesHeld > MostFramesHeld))
    {
        PaintWaiting(atlas, patches, true);
        const auto deadline = std::chrono::steady_clock::now() + LongestWait;
        while (!IsFrameReady(atlas) && IsBusy() && std::chrono::steady_clock::now() < deadline)
            Collect(atlas, patches, true);
    }
    if (IsFrameReady(atlas))
        _framesHeld = 0;
    return patches;
}

void PagePainter::HelpUntilReady(Atlas& atlas, std::vector<Patch>& patches,
                                 std::chrono::steady_clock::time_point deadline)
{
    for (;;)
    {
        Collect(atlas, patches, false);
        if (IsFrameReady(atlas) || std::chrono::steady_clock::now() >= deadline)
            return;
        std::unique_lock lock(_mailbox->mutex);
        if (_mailbox->PaintOne(lock, _calls + 1))
            continue;
        lock.unlock();
        if (PaintingBands::HelpOne())
            continue;
        // What is left for this thread to paint is the next frame's, so it is not awaited.
        if (!_waiting.empty())
            return;
        lock.lock();
        if (!_mailbox->arrived.wait_until(lock, deadline, [this] { return _mailbox->HasNews(); }))
            return;
        if (_mailbox->finished.empty())
            return;
    }
}

void PagePainter::Start(Atlas& atlas, const Atlas::Upload& upload, std::vector<Patch>& patches, Finish finish)
{
    if (!upload.picture->PaintsOnAnyThread())
    {
        atlas.PaintLater(upload);
        _waiting.push_back(upload);
        return;
    }

    // A frame that waits for its pictures would show a background's draft only after the picture in full had replaced
    // it, so it waits for that alone.
    const bool isBackground = !atlas.IsShared(upload.page);
    if (isBackground && finish == Finish::WhenReady)
        patches.push_back(PaintWholePage(DraftOf(upload)));
    else
        atlas.PaintLater(upload);
    std::scoped_lock lock(_mailbox->mutex);
    _mailbox->queued.push_back({upload, atlas.PageSize(upload.page), isBackground, _calls});
    ++_mailbox->underway;
    if (_mailbox->jobs >= MostJobs)
        return;
    ++_mailbox->jobs;
    Jobs::Enqueue([mailbox = _mailbox] {
        const double start = ThreadMilliseconds();
        std::unique_lock lock(mailbox->mutex);
        while (mailbox->PaintOne(lock))
            ;
        --mailbox->jobs;
        mailbox->workerMilliseconds += ThreadMilliseconds() - start;
    });
}

void PagePainter::PaintWaiting(Atlas& atlas, std::vector<Patch>& patches, bool all)
{
    const auto start = std::chrono::steady_clock::now();
    while (!_waiting.empty() && (all || std::chrono::steady_clock::now() - start < FrameBudget))
    {
        const Atlas::Upload upload = std::move(_waiting.front());
        _waiting.pop_front();
        if (atlas.HasPage(upload.page))
            patches.push_back({upload.page, atlas.PageSize(upload.page), upload.corner, upload.Pixels()});
        atlas.Painted(upload.ticket);
    }
}

void PagePainter::Collect(Atlas& atlas, std::vector<Patch>& patches, bool waitForOne)
{
    std::vector<Mailbox::Finished> finished;
    {
        std::unique_lock lock(_mailbox->mutex);
        if (waitForOne && !_mailbox->PaintOne(lock))
        {
            // Rather than wait, it helps paint the bands of a large picture underway.
            lock.unlock();
            const bool helped = PaintingBands::HelpOne();
            lock.lock();
            if (!helped)
                _mailbox->arrived.wait_for(lock, LongestWait, [this] { return _mailbox->HasNews(); });
        }
        finished.swap(_mailbox->finished);
    }
    for (auto& [ticket, patch] : finished)
    {
        atlas.Painted(ticket);
        if (atlas.HasPage(patch.page))
            patches.push_back(std::move(patch));
    }
}

bool PagePainter::IsBusy() const
{
    std::scoped_lock lock(_mailbox->mutex);
    return !_waiting.empty() || _mailbox->underway > 0 || !_mailbox->finished.empty();
}

bool PagePainter::WaitForWorkers(std::chrono::steady_clock::time_point deadline)
{
    if (!_waiting.empty())
        return false;
    std::unique_lock lock(_mailbox->mutex);
    return _mailbox->underway > 0 &&
           _mailbox->arrived.wait_until(lock, deadline, [this] { return _mailbox->underway == 0; });
}

double PagePainter::WorkerMilliseconds() const
{
    std::scoped_lock lock(_mailbox->mutex);
    return _mailbox->workerMilliseconds;
}

}
