#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/owned.h"
#include "engine/render/page_painter.h"
#include "engine/render/painted_ahead.h"
#include "engine/render/painting_bands.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "runtime/cancellation.h"
#include "runtime/jobs.h"
#include "support/counted_picture.h"

#include <SDL.h>
#include <atomic>
#include <cairo.h>
#include <future>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace Tumbletile
{
namespace
{

using namespace std::chrono_literals;

/// A red picture for the workers, which waits to be painted until the test opens its gate, or a failed test has left it
/// closed for long.
class GatedPicture : public Picture
{
public:
    GatedPicture() : Picture({10, 10}), _opened(_gate.get_future().share()) {}

    bool PaintsOnAnyThread() const override { return true; }

    void PaintTo(cairo_t* canvas) const override
    {
        _started.test_and_set();
        _started.notify_all();
        _opened.wait_for(5s);
        cairo_set_source_rgb(canvas, 1, 0, 0);
        cairo_paint(canvas);
    }

    void Open() { _gate.set_value(); }

    /// Until a worker is painting it, and the main thread cannot take it over.
    void WaitUntilStarted() const { _started.wait(false); }

    /// From another thread, a little later, while the caller waits in the painter.
    std::jthread OpenSoon()
    {
        return std::jthread([this] {
            std::this_thread::sleep_for(20ms);
            Open();
        });
    }

    /// For `PagePainter::Paint`: once the workers have been given it, until one has begun it, so that the frame does
    /// not paint it itself.
    PagePainter::Meanwhile UntilStarted() const
    {
        return [this](std::span<const Atlas::Upload>) { WaitUntilStarted(); };
    }

private:
    std::promise<void> _gate;
    std::shared_future<void> _opened;
    mutable std::atomic_flag _started;
};

/// A picture for this thread alone that takes longer than a frame may spend painting, so that the frame has no time
/// left to help the workers.
class SlowPicture : public Picture
{
public:
    SlowPicture() : Picture({10, 10}) {}

    bool PaintsOnAnyThread() const override { return false; }

    void PaintTo(cairo_t* canvas) const override
    {
        std::this_thread::sleep_for(20ms);
        cairo_set_source_rgb(canvas, 0, 1, 0);
        cairo_paint(canvas);
    }
};

TEST(AtlasTest, AFramePaintedLaterIsReadyOnlyOnceItsPixelsAreThereOrAnotherSizeIsPainted)
{
    Atlas atlas;
    const Sprite sprite = Sprite::Compose({10, 10}, {});
    atlas.BeginFrame();
    const AtlasRegion small = atlas.Place(sprite.GetPicture(), {100, 100}, false);
    EXPECT_TRUE(atlas.ShowsUnpainted()) << "nothing has taken the upload";
    std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    atlas.PaintLater(uploads[0]);
    EXPECT_TRUE(atlas.ShowsUnpainted());
    atlas.Painted(uploads[0].ticket);
    EXPECT_FALSE(atlas.ShowsUnpainted());

    // Grown, it keeps showing the size it has until the new one is painted.
    for (int frame = 0; frame < 2; ++frame)
    {
        atlas.BeginFrame();
        EXPECT_EQ(atlas.Place(sprite.GetPicture(), {180, 180}, false).uv, small.uv);
        EXPECT_FALSE(atlas.ShowsUnpainted());
        EXPECT_TRUE(atlas.WantsAnotherFrame());
        if (frame == 0)
        {
            uploads = atlas.TakeUploads();
            ASSERT_EQ(uploads.size(), 1u);
            atlas.PaintLater(uploads[0]);
        }
    }
    atlas.Painted(uploads[0].ticket);
    atlas.BeginFrame();
    EXPECT_NE(atlas.Place(sprite.GetPicture(), {180, 180}, false).uv, small.uv);
    EXPECT_FALSE(atlas.WantsAnotherFrame());
}

TEST(PagePainterTest, PaintsOnTheWorkersAndHoldsTheFrameUntilTheyAreDone)
{
    Atlas atlas;
    PagePainter painter;
    const auto gated = std::make_shared<GatedPicture>();
    const Sprite onMainThread = Sprite::Emoji("🍎");

    atlas.BeginFrame();
    const AtlasRegion region = atlas.Place(gated, {20, 20}, false);
    atlas.Place(onMainThread.GetPicture(), {20, 20}, false);
    std::vector<PagePainter::Patch> patches =
        painter.Paint(atlas, PagePainter::Finish::WhenReady, gated->UntilStarted());
    ASSERT_EQ(patches.size(), 1u) << "the main thread's own picture, at once";
    EXPECT_FALSE(PagePainter::IsFrameReady(atlas));
    EXPECT_TRUE(painter.IsBusy());

    gated->Open();
    Jobs::Settle();
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Place(gated, {20, 20}, false).uv, region.uv);
    patches = painter.Paint(atlas);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_TRUE(PagePainter::IsFrameReady(atlas));
    EXPECT_FALSE(painter.IsBusy());
    const Bitmap& pixels = patches[0].pixels;
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), Color::Red());
}

TEST(PagePainterTest, TellsAFrameKeptBackWhenTheWorkersHavePaintedItsPictures)
{
    Atlas atlas;
    PagePainter painter;
    const auto gated = std::make_shared<GatedPicture>();
    const auto in = [](auto wait) { return std::chrono::steady_clock::now() + wait; };
    EXPECT_FALSE(painter.WaitForWorkers(in(5s))) << "nothing to wait for";

    atlas.BeginFrame();
    atlas.Place(gated, {20, 20}, false);
    painter.Paint(atlas, PagePainter::Finish::WhenReady, gated->UntilStarted());
    EXPECT_FALSE(painter.WaitForWorkers(in(10ms))) << "not painted in time";
    {
        const std::jthread opener = gated->OpenSoon();
        EXPECT_TRUE(painter.WaitForWorkers(in(5s)));
    }
    EXPECT_FALSE(painter.WaitForWorkers(in(5s))) << "nothing left to wait for";

    atlas.BeginFrame();
    atlas.Place(gated, {20, 20}, false);
    EXPECT_EQ(painter.Paint(atlas).size(), 1u);
    EXPECT_TRUE(PagePainter::IsFrameReady(atlas));
}

TEST(PagePainterTest, AFrameThatCannotWaitOrHasWaitedLongGetsItsPicturesPainted)
{
    for (const bool first : {true, false})
    {
        SCOPED_TRACE(first ? "the first frame" : "a frame held for long");
        Atlas atlas;
        PagePainter painter;
        const auto gated = std::make_shared<GatedPicture>();
        std::jthread opener;
        bool ready = false;
        for (int frame = 0; frame < 32 && !ready; ++frame)
        {
            atlas.BeginFrame();
            atlas.Place(gated, {20, 20}, false);
            if (frame == (first ? 0 : 3))
                opener = gated->OpenSoon();
            if (first)
                painter.Paint(atlas, PagePainter::Finish::Now);
            else
                painter.Paint(atlas, PagePainter::Finish::WhenReady, gated->UntilStarted());
            ready = PagePainter::IsFrameReady(atlas);
            EXPECT_TRUE(ready || !first);
            if (!ready)
                std::this_thread::yield();
        }
        EXPECT_TRUE(ready);
    }
}

/// Keeps the shared workers waiting, so that the work queued meanwhile waits too, until it frees them and they are
/// done.
class BusyWorkers
{
public:
    /// Returns once every worker has begun to wait: work queued first (as the painter's is) would otherwise come
    /// before a wait that no worker had yet taken.
    BusyWorkers()
    {
        const auto begun = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(Jobs::WorkerCount()));
        for (std::size_t worker = 0; worker < Jobs::WorkerCount(); ++worker)
            Jobs::Enqueue([begun, opened = _opened] {
                begun->count_down();
                opened.wait_for(5s);
            });
        begun->wait();
    }

    ~BusyWorkers() { Free(); }

    void Free() const
    {
        if (!_freed.test_and_set())
            _gate.set_value();
        Jobs::Settle();
    }

private:
    mutable std::promise<void> _gate;
    std::shared_future<void> _opened = _gate.get_future().share();
    mutable std::atomic_flag _freed;
};

TEST(PagePainterTest, AFrameShowsAtOnceThePicturesItsOwnTimeSufficesFor)
{
    for (const bool begun : {false, true})
    {
        SCOPED_TRACE(begun ? "a worker has begun it" : "no worker is free");
        Atlas atlas;
        PagePainter painter;
        const auto gated = std::make_shared<GatedPicture>();
        std::optional<BusyWorkers> busy;
        PagePainter::Meanwhile meanwhile;
        if (begun)
            meanwhile = [&](std::span<const Atlas::Upload>) {
                gated->WaitUntilStarted();
                gated->Open();
            };
        else
        {
            busy.emplace();
            gated->Open();
        }
        atlas.BeginFrame();
        atlas.Place(gated, {20, 20}, false);
        const std::vector<PagePainter::Patch> patches = painter.Paint(atlas, PagePainter::Finish::WhenReady, meanwhile);
        EXPECT_TRUE(PagePainter::IsFrameReady(atlas)) << "kept back, to be built once more";
        ASSERT_EQ(patches.size(), 1u);
        const Bitmap& pixels = patches[0].pixels;
        EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), Color::Red());
        EXPECT_FALSE(painter.IsBusy());
    }
}

/// Notes the order in which pictures are begun.
class OrderedPicture : public Picture
{
public:
    /// Named by its side.
    OrderedPicture(std::vector<int>& order, std::mutex& mutex, int side)
        : Picture({static_cast<float>(side), static_cast<float>(side)}), _order(order), _mutex(mutex), _name(side)
    {
    }

    bool PaintsOnAnyThread() const override { return true; }

    void PaintTo(cairo_t* canvas) const override
    {
        {
            std::scoped_lock lock(_mutex);
            _order.push_back(_name);
        }
        cairo_set_source_rgb(canvas, 0, 0, 1);
        cairo_paint(canvas);
    }

private:
    std::vector<int>& _order;
    std::mutex& _mutex;
    int _name;
};

TEST(PagePainterTest, AFramesLargestPicturesAreBegunFirst)
{
    // With the workers busy, the frame paints its pictures itself, one after the other, in the order that the workers
    // would take them: the last to end is then a small one, and the threads that share them end close together.
    std::vector<int> order;
    std::mutex mutex;
    Atlas atlas;
    PagePainter painter;
    const BusyWorkers busy;
    atlas.BeginFrame();
    for (const int side : {90, 200, 100, 300, 150})
    {
        const auto length = static_cast<float>(side);
        atlas.Place(std::make_shared<OrderedPicture>(order, mutex, side), {length, length}, false);
    }
    painter.Paint(atlas, PagePainter::Finish::WhenReady);
    EXPECT_TRUE(PagePainter::IsFrameReady(atlas));
    EXPECT_EQ(order, (std::vector<int>{300, 200, 150, 100, 90}));
}

/// The first picture is painted ahead for the size that the window asks for, and the desktop gives it another.
TEST(PaintedAheadTest, AWindowThatComesOutAnotherSizeShowsItsOwnPicturesAndPaintsNoMoreAhead)
{
    Screen::SetSize({540, 960});
    SceneObject::Create("Camera")->Add<Camera>();
    const auto meadow = SceneObject::Create("Meadow")->Add<SpriteRenderer>(Sprite::FromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='16'><defs><linearGradient id='sky' x2='0' y2='1'>"
        "<stop offset='0' stop-color='#62C4FF'/><stop offset='1' stop-color='#2F86E8'/></linearGradient></defs>"
        "<rect width='9' height='16' fill='url(#sky)'/><circle cx='4.5' cy='9' r='3' fill='#6CC94F'/></svg>"));
    meadow->SetSize(Vector2{9, 16} * 0.6f);
    PaintedAhead::PaintFrame();
    Jobs::Settle();

    // What is painted stays, for a picture that may have the same size on the screen that came out.
    Screen::SetSize({486, 864});
    PaintedAhead::StopUnfinished();
    const Bitmap shown = CaptureScreen();
    PaintedAhead::Forget();
    EXPECT_TRUE(shown == CaptureScreen()) << "a picture painted for another size was shown";

    // What no worker has begun when the window comes out is not painted.
    const BusyWorkers busy;
    const auto counted = std::make_shared<CountedPicture>();
    Atlas ahead;
    ahead.Place(counted, {100, 100}, false);
    PaintedAhead::Start(ahead.TakeUploads());
    PaintedAhead::StopUnfinished();
    busy.Free();
    EXPECT_EQ(counted->paintings, 0);
    World::Shutdown();
}

TEST(PaintedAheadTest, ABatchIsLetGoOfByItself)
{
    const auto first = std::make_shared<CountedPicture>();
    const auto second = std::make_shared<CountedPicture>();
    std::vector<Atlas::Upload> uploads;
    std::vector<PaintedAhead::Batch> batches;
    for (const auto& picture : {first, second})
    {
        Atlas ahead;
        ahead.Place(picture, {100, 100}, false);
        const std::vector<Atlas::Upload> taken = ahead.TakeUploads();
        batches.push_back(PaintedAhead::Start(taken));
        uploads.push_back(taken.at(0));
    }
    EXPECT_NE(batches[0], batches[1]);
    PaintedAhead::Forget(batches[0]);
    EXPECT_FALSE(PaintedAhead::Take(uploads[0]));
    EXPECT_TRUE(PaintedAhead::Take(uploads[1]));
}

TEST(PaintingBandsTest, ABandNotBegunOnceStoppedIsLeft)
{
    // Every band falls to this thread.
    const BusyWorkers busy;
    CancellationSource stop;
    std::vector<int> painted;
    PaintingBands::Run(
        4,
        [&](int band) {
            painted.push_back(band);
            if (band == 1)
                stop.Cancel();
        },
        &stop.Token());
    EXPECT_EQ(painted, (std::vector<int>{0, 1}));
    busy.Free();
}

/// A screen of 20 x 20 pixels, drawn by SDL's software renderer on a surface: the pages' textures are painted by the
/// painter as a window's are.
TEST(PagePainterTest, TheWindowKeepsThePictureBeforeUntilTheNewPicturesArePainted)
{
    Screen::SetSize({20, 20});
    SceneObject::Create("Camera")->Add<Camera>()->SetBackground(Color::Blue());
    const auto surface = Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlBackend backend(SDL_CreateSoftwareRenderer(surface.get()), SdlBackend::SoftwarePainter::Sdl);
    const auto middle = [&] { return static_cast<const std::uint32_t*>(surface->pixels)[10 * 20 + 10] & 0xFFFFFF; };
    const auto present = [&] { return backend.DrawFrame({}); };
    ASSERT_TRUE(present());
    EXPECT_EQ(middle(), 0x0000FFu);

    // Beneath the square, it leaves the first frame no time to paint the square itself.
    SceneObject::Create("Slow")->Add<SpriteRenderer>(Sprite(std::make_shared<SlowPicture>()))->SetSize(Vector2{4, 4});
    const auto gated = std::make_shared<GatedPicture>();
    const auto square = SceneObject::Create("Square")->Add<SpriteRenderer>(Sprite(gated));
    square->SetSize(Vector2{20, 20});
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_FALSE(present());
        gated->WaitUntilStarted();
        EXPECT_EQ(middle(), 0x0000FFu) << "a picture shown before it was painted";
        EXPECT_TRUE(backend.WantsAnotherFrame());
    }
    gated->Open();
    Jobs::Settle();
    EXPECT_TRUE(present());
    EXPECT_EQ(middle(), 0xFF0000u);
    World::Shutdown();
}

}
}
