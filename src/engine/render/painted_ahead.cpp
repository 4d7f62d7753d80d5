/*
 * Keeps a shared list of paintings that were started before a frame asks for them. `Start` adds
 * one entry for each upload it accepts and queues a job for it, or paints it on the calling
 * thread; `Take` removes the matching entry and returns its pixels. An entry's state decides who
 * paints: whoever moves it on from `Queued`, under the entry's own mutex, has the picture to
 * itself. The list has a separate mutex, which is never requested while an entry's is held, so the
 * two cannot deadlock.
 */
#include "engine/render/painted_ahead.h"

#include "engine/render/frame_builder.h"
#include "engine/render/painting_bands.h"
#include "engine/render/picture.h"
#include "runtime/cancellation.h"
#include "runtime/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Tumbletile::PaintedAhead
{
namespace
{

struct Painting
{
    enum class State
    {
        Queued,
        Painting,
        Painted,
        Taken,
    };

    Painting(Atlas::Upload upload, Batch batch) : upload(std::move(upload)), batch(batch) {}

    // The page and corner are not compared, so the pixels serve wherever the atlas has placed the
    // picture.
    bool IsFor(const Atlas::Upload& other) const
    {
        return upload.picture->Id() == other.picture->Id() && upload.size == other.size && upload.grey == other.grey;
    }

    const Atlas::Upload upload;
    const Batch batch;
    // Guards `state` and `pixels`; `upload` and `batch` are const and are read without it.
    std::mutex mutex;
    std::condition_variable painted;
    State state = State::Queued;
    Bitmap pixels;
    /// Stops what is let go of while it is being painted.
    CancellationSource stop;
};

struct Started
{
    std::mutex mutex;
    std::vector<std::shared_ptr<Painting>> paintings;
    Batch lastBatch = 0;
    bool enabled = false;
};

Started& TheStarted()
{
    static Started started;
    return started;
}

void Paint(Painting& picture)
{
    {
        // A job cannot be withdrawn from the queue, so one whose picture was taken or let go of
        // meanwhile finds another state here and ends.
        std::scoped_lock lock(picture.mutex);
        if (picture.state != Painting::State::Queued)
            return;
        picture.state = Painting::State::Painting;
    }
    // Painted without the lock, so that `Take` and `LetGo` can look at the state in the meantime.
    Bitmap pixels = picture.upload.Paint(&picture.stop.Token());
    std::scoped_lock lock(picture.mutex);
    picture.pixels = std::move(pixels);
    picture.state = Painting::State::Painted;
    picture.painted.notify_all();
}

}

void SetEnabled(bool enabled)
{
    Started& started = TheStarted();
    std::scoped_lock lock(started.mutex);
    started.enabled = enabled;
}

bool IsEnabled()
{
    Started& started = TheStarted();
    std::scoped_lock lock(started.mutex);
    return started.enabled;
}

Batch PaintFrame()
{
    FrameBuilder frame;
    frame.Build();
    return Start(frame.GetAtlas().TakeUploads());
}

Batch Start(std::span<const Atlas::Upload> uploads, FontPictures fontPictures)
{
    // The largest take longest, and their bands go ahead of the rest, so they start first.
    std::vector<const Atlas::Upload*> largestFirst;
    for (const Atlas::Upload& upload : uploads)
        largestFirst.push_back(&upload);
    // By area, so 40 by 5 (200) goes before 10 by 10 (100); equal areas keep the order of the
    // uploads.
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [](const Atlas::Upload* upload) { return upload->size.x * upload->size.y; });
    Started& started = TheStarted();
    Batch batch = 0;
    {
        std::scoped_lock lock(started.mutex);
        // Numbers begin at 1, so 0 names no batch.
        batch = ++started.lastBatch;
    }
    std::vector<std::shared_ptr<Painting>> here;
    for (const Atlas::Upload* each : largestFirst)
    {
        const Atlas::Upload& upload = *each;
        const bool anyThread = upload.picture->PaintsOnAnyThread();
        if (!anyThread && fontPictures == FontPictures::Skip)
            continue;
        // The entry has its own copy of the upload, since its job may run after the caller's span
        // is gone.
        auto picture = std::make_shared<Painting>(upload, batch);
        {
            std::scoped_lock lock(started.mutex);
            started.paintings.push_back(picture);
        }
        if (anyThread)
            Jobs::Enqueue([picture] { Paint(*picture); });
        else
            here.push_back(std::move(picture));
    }
    for (const auto& picture : here)
        Paint(*picture);
    return batch;
}

std::optional<Bitmap> Take(const Atlas::Upload& upload)
{
    std::shared_ptr<Painting> picture;
    {
        Started& started = TheStarted();
        std::scoped_lock lock(started.mutex);
        // Of several equal entries this finds the one started first; the others stay for later
        // calls.
        const auto found = std::ranges::find_if(started.paintings, [&](const auto& one) { return one->IsFor(upload); });
        if (found == started.paintings.end())
            return std::nullopt;
        picture = *found;
        started.paintings.erase(found);
    }
    std::unique_lock lock(picture->mutex);
    if (picture->state == Painting::State::Queued)
    {
        // Marked before unlocking, so that the job still queued for this picture does not paint it
        // a second time.
        picture->state = Painting::State::Taken;
        lock.unlock();
        return upload.Paint();
    }
    // Meanwhile this thread helps with the bands of the pictures underway, which may be this one's.
    while (picture->state != Painting::State::Painted)
    {
        // The painting thread needs this mutex to hand over its pixels, so it is not held while
        // helping.
        lock.unlock();
        const bool helped = PaintingBands::HelpOne();
        lock.lock();
        if (!helped)
            picture->painted.wait(lock, [&] { return picture->state == Painting::State::Painted; });
    }
    picture->state = Painting::State::Taken;
    return std::move(picture->pixels);
}

namespace
{

/// Lets go of those that `keep` does not keep; they are painted no more.
void LetGo(const std::function<bool(const Painting&)>& keep)
{
    Started& started = TheStarted();
    std::scoped_lock lock(started.mutex);
    std::erase_if(started.paintings, [&](const std::shared_ptr<Painting>& picture) {
        std::scoped_lock pictureLock(picture->mutex);
        if (keep(*picture))
            return false;
        if (picture->state == Painting::State::Queued)
            picture->state = Painting::State::Taken;
        // A picture being painted may still reach `Painted` after this, but it has left the list,
        // so `Take` cannot find it.
        picture->stop.Cancel();
        return true;
    });
}

}

void StopUnfinished()
{
    LetGo([](const Painting& picture) { return picture.state == Painting::State::Painted; });
}

void Forget(Batch batch)
{
    // With batches 1, 2 and 3 in the list, forgetting 2 leaves the entries of 1 and 3.
    LetGo([batch](const Painting& picture) { return picture.batch != batch; });
}

void Forget()
{
    LetGo([](const Painting&) { return false; });
}

}
