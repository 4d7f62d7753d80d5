#pragma once

#include "engine/render/atlas.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <span>

namespace Tumbletile
{

/// Paints the pictures that an atlas has found places for, so that no frame holds the main thread for long: those that
/// can be painted on any thread are painted on the workers, side by side, helped by what is left of each frame's few
/// milliseconds, and the others here, a few milliseconds' worth in each frame. A frame that shows a picture still
/// underway after those milliseconds is not ready (`IsFrameReady`), and the window keeps the one before until it is;
/// after a few such frames it waits for them. A background is first painted small, here, and in full on a worker,
/// unless the frame waits for it.
class PagePainter
{
public:
    /// Pixels for a page's texture. A draft changes the size of the texture, and so does the picture that follows it.
    struct Patch
    {
        int page;
        Vector2Int textureSize;
        Vector2Int corner;
        Bitmap pixels;
    };

    /// Whether a frame may show the one before for a while, or needs every picture it shows now: the first frame has
    /// nothing to show instead.
    enum class Finish
    {
        WhenReady,
        Now,
    };

    PagePainter();
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    /// Work of the frame's own, on this thread, that needs none of its new pictures: it runs once the workers have been
    /// given them and before the frame helps or waits for them, so that a frame that waits for a large picture does it
    /// meanwhile. It is told the uploads taken.
    using Meanwhile = std::function<void(std::span<const Atlas::Upload>)>;

    /// Takes the atlas's uploads and starts painting them, and hands back the pixels that are ready.
    std::vector<Patch> Paint(Atlas& atlas, Finish finish = Finish::WhenReady, const Meanwhile& meanwhile = {});

    /// Whether the frame that the atlas placed last can be shown, its pictures being on their pages once the patches
    /// handed back are.
    static bool IsFrameReady(const Atlas& atlas) { return !atlas.ShowsUnpainted(); }

    /// Whether some picture is still being painted, or a draft still shows.
    bool IsBusy() const;

    /// Waits until the workers have painted all that they were given, but no longer than `deadline`. True when there
    /// was some to wait for, it is done, and no picture waits for this thread: the next frame may then show.
    bool WaitForWorkers(std::chrono::steady_clock::time_point deadline);

    /// The processor time that the workers have spent painting, in milliseconds.
    double WorkerMilliseconds() const;

private:
    struct Mailbox;

    void Start(Atlas& atlas, const Atlas::Upload& upload, std::vector<Patch>& patches, Finish finish);
    void HelpUntilReady(Atlas& atlas, std::vector<Patch>& patches, std::chrono::steady_clock::time_point deadline);
    void PaintWaiting(Atlas& atlas, std::vector<Patch>& patches, bool all);
    void Collect(Atlas& atlas, std::vector<Patch>& patches, bool waitForOne);

    std::shared_ptr<Mailbox> _mailbox;
    /// Those that paint only on the main thread and did not fit in their frame.
    std::deque<Atlas::Upload> _waiting;
    int _framesHeld = 0;
    std::uint64_t _calls = 0;
};

}
