#include "engine/render/page_painter.h"

#include "engine/render/picture.h"
#include "runtime/jobs.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>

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

/// What the workers hand back. It outlives the painter, for the work still underway when it goes.
struct PagePainter::Mailbox
{
    struct Finished
    {
        std::uint64_t ticket;
        Patch patch;
    };

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Finished> finished;
    int underway = 0;
    double workerMilliseconds = 0;
};

PagePainter::PagePainter() : _mailbox(std::make_shared<Mailbox>()) {}

PagePainter::~PagePainter() = default;

std::vector<PagePainter::Patch> PagePainter::Paint(Atlas& atlas, Finish finish)
{
    std::vector<Patch> patches;
    for (const Atlas::Upload& upload : atlas.TakeUploads())
        Start(atlas, upload, patches);
    PaintWaiting(atlas, patches, finish == Finish::Now);
    Collect(atlas, patches, false);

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

void PagePainter::Start(Atlas& atlas, const Atlas::Upload& upload, std::vector<Patch>& patches)
{
    if (!upload.picture->PaintsOnAnyThread())
    {
        atlas.PaintLater(upload);
        _waiting.push_back(upload);
        return;
    }

    const bool isBackground = !atlas.IsShared(upload.page);
    if (isBackground)
        patches.push_back(PaintWholePage(DraftOf(upload)));
    else
        atlas.PaintLater(upload);
    const Vector2Int textureSize = atlas.PageSize(upload.page);
    {
        std::scoped_lock lock(_mailbox->mutex);
        ++_mailbox->underway;
    }
    Jobs::Enqueue([mailbox = _mailbox, upload, textureSize, isBackground] {
        const double start = ThreadMilliseconds();
        Patch patch =
            isBackground ? PaintWholePage(upload) : Patch{upload.page, textureSize, upload.corner, upload.Pixels()};
        const double spent = ThreadMilliseconds() - start;
        std::scoped_lock lock(mailbox->mutex);
        mailbox->finished.push_back({upload.ticket, std::move(patch)});
        mailbox->workerMilliseconds += spent;
        --mailbox->underway;
        mailbox->arrived.notify_all();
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
        if (waitForOne)
        {
            _mailbox->arrived.wait_for(lock, LongestWait,
                                       [this] { return !_mailbox->finished.empty() || _mailbox->underway == 0; });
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

double PagePainter::WorkerMilliseconds() const
{
    std::scoped_lock lock(_mailbox->mutex);
    return _mailbox->workerMilliseconds;
}

}
