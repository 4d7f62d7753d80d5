#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/owned.h"
#include "engine/render/page_painter.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "runtime/jobs.h"

#include <SDL.h>
#include <atomic>
#include <cairo.h>
#include <future>
#include <gtest/gtest.h>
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

private:
    std::promise<void> _gate;
    std::shared_future<void> _opened;
    mutable std::atomic_flag _started;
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
    std::vector<PagePainter::Patch> patches = painter.Paint(atlas);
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
            painter.Paint(atlas, first ? PagePainter::Finish::Now : PagePainter::Finish::WhenReady);
            if (frame == 0 && !first)
                gated->WaitUntilStarted();
            ready = PagePainter::IsFrameReady(atlas);
            EXPECT_TRUE(ready || !first);
            if (!ready)
                std::this_thread::yield();
        }
        EXPECT_TRUE(ready);
    }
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
