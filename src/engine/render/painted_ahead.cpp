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

    explicit Painting(Atlas::Upload upload) : upload(std::move(upload)) {}

    bool IsFor(const Atlas::Upload& other) const
    {
        return upload.picture->Id() == other.picture->Id() && upload.size == other.size && upload.grey == other.grey;
    }

    const Atlas::Upload upload;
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
};

Started& TheStarted()
{
    static Started started;
    return started;
}

void Paint(Painting& picture)
{
    {
        std::scoped_lock lock(picture.mutex);
        if (picture.state != Painting::State::Queued)
            return;
        picture.state = Painting::State::Painting;
    }
    Bitmap pixels = picture.upload.Paint(&picture.stop.Token());
    std::scoped_lock lock(picture.mutex);
    picture.pixels = std::move(pixels);
    picture.state = Painting::State::Painted;
    picture.painted.notify_all();
}

}

void PaintFrame()
{
    FrameBuilder frame;
    frame.Build();
    Start(frame.GetAtlas().TakeUploads());
}

void Start(std::span<const Atlas::Upload> uploads)
{
    // The largest take longest, and their bands go ahead of the rest, so they start first.
    std::vector<const Atlas::Upload*> largestFirst;
    for (const Atlas::Upload& upload : uploads)
        largestFirst.push_back(&upload);
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [](const Atlas::Upload* upload) { return upload->size.x * upload->size.y; });
    Started& started = TheStarted();
    for (const Atlas::Upload* each : largestFirst)
    {
        const Atlas::Upload& upload = *each;
        if (!upload.picture->PaintsOnAnyThread())
            continue;
        auto picture = std::make_shared<Painting>(upload);
        {
            std::scoped_lock lock(started.mutex);
            started.paintings.push_back(picture);
        }
        Jobs::Enqueue([picture] { Paint(*picture); });
    }
}

std::optional<Bitmap> Take(const Atlas::Upload& upload)
{
    std::shared_ptr<Painting> picture;
    {
        Started& started = TheStarted();
        std::scoped_lock lock(started.mutex);
        const auto found = std::ranges::find_if(started.paintings, [&](const auto& one) { return one->IsFor(upload); });
        if (found == started.paintings.end())
            return std::nullopt;
        picture = *found;
        started.paintings.erase(found);
    }
    std::unique_lock lock(picture->mutex);
    if (picture->state == Painting::State::Queued)
    {
        picture->state = Painting::State::Taken;
        lock.unlock();
        return upload.Paint();
    }
    // Meanwhile this thread helps with the bands of the pictures underway, which may be this one's.
    while (picture->state != Painting::State::Painted)
    {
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
        picture->stop.Cancel();
        return true;
    });
}

}

void StopUnfinished()
{
    LetGo([](const Painting& picture) { return picture.state == Painting::State::Painted; });
}

void Forget()
{
    LetGo([](const Painting&) { return false; });
}

}
