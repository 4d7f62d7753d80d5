/*
 * Builds small scenes and checks them in three ways: by the order in which renderers are painted,
 * by pixels of CaptureScreen, and by what SdlBackend and SurfaceBackend leave on SDL surfaces. The
 * scenes live in the one World that the captures and both backends read, so a change to an object
 * shows in the next capture or DrawFrame without being passed on. The backend tests compare a
 * frame painted in part with one made from nothing, and check which areas were painted or shown.
 */
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painting_order.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface_backend.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ranges>
#include <thread>

namespace Tumbletile
{
namespace
{

// A sprite placed and sized in screen pixels instead of world units, painted after the cameras'
// pictures.
class Overlay : public SpriteRenderer
{
public:
    bool IsOverlay() const override { return true; }
};

/// A screen of 100 x 100 pixels that shows the world from -5 to 5.
class DrawingTest : public testing::Test
{
protected:
    // A world unit is 10 pixels, and a bitmap's rows run downwards, so the world's (x, y) is seen
    // at pixel (50 + 10x, 50 - 10y) of a capture. The point (0, -3), for one, is at (50, 80).
    DrawingTest() { Screen::SetSize({100, 100}); }
    // The objects belong to the World and not to the test's variables, so without this they would
    // be drawn in the next test as well.
    ~DrawingTest() override { World::Shutdown(); }

    // At 8 x 8 units about the origin it covers pixels 10 to 90 both ways, so squares lie on top
    // of each other unless a test moves or resizes them.
    static Ref<SpriteRenderer> Square(std::string name, Color color = {}, const Ref<SceneObject>& parent = {})
    {
        auto square = SceneObject::Create(std::move(name), parent)->Add<SpriteRenderer>(Sprite::White());
        square->SetSize(Vector2{8, 8});
        square->SetColor(color);
        return square;
    }

    // The names joined from the first painted to the last, so the rightmost letter is on top. Only
    // what `camera` shows is listed.
    std::string Order() const
    {
        std::string names;
        for (const Renderer* renderer : RenderersInOrder(*camera))
            names += renderer->Owner()->Name();
        return names;
    }

    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(DrawingTest, ACameraWithABackgroundHidesOnlyThoseOfLowerDepth)
{
    Square("Square", Color::White());
    const auto other = SceneObject::Create("Other")->Add<Camera>();
    // A mask of 0 leaves this camera no objects, so its background is all that it can add.
    other->SetCullingMask(0);
    other->SetBackground(Color::Black());

    // At -1 it paints before the fixture's camera, whose white square then covers the black. At 1
    // it paints after it and hides the square.
    other->SetDepth(-1);
    EXPECT_EQ(CaptureScreen().At(50, 50), Color::White());
    other->SetDepth(1);
    EXPECT_EQ(CaptureScreen().At(50, 50), Color::Black());
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge)
{
    // By age alone these would come out as "fedbca", so each rule has to move something: the layer
    // beats the order of e, that order beats the depth of d, and only b and c are left to their
    // age.
    Square("f")->SetSortingLayerName("Highlight");
    Square("e")->SetSortingOrder(9);
    Square("d")->Owner()->SetPosition({0, 0, -1});
    Square("b");
    Square("c");
    const auto a = Square("a");
    a->Owner()->SetPosition({0, 0, 1});
    Square("inactive")->Owner()->SetActive(false);
    Square("culled")->Owner()->SetLayer(7);
    camera->SetCullingMask(~(1u << 7));

    EXPECT_EQ(Order(), "abcdef");
    // Each frame starts from the order of the one before, and must come to what sorting anew gives.
    EXPECT_EQ(Order(), "abcdef");
    // Now a ties with b and c and goes behind them, as it was made last.
    a->Owner()->SetPosition({0, 0, 0});
    EXPECT_EQ(Order(), "bcadef");
    Square("g")->SetSortingOrder(-1);
    EXPECT_EQ(Order(), "gbcadef");
    a->Owner()->SetActive(false);
    EXPECT_EQ(Order(), "gbcdef");
}

TEST_F(DrawingTest, RenderersThatTieKeepTheirAgeWhileOthersComeAndGo)
{
    const auto a = Square("a");
    const auto b = Square("b");
    const auto c = Square("c");
    const auto d = Square("d");
    EXPECT_EQ(Order(), "abcd");
    // The first, one between and the last leave the list, once the frame has ended.
    for (const auto& gone : {a, c, d})
        gone->Owner()->DestroyNow();
    World::RunFrame(0);
    // The newcomer must come after b, although renderers before and after b have left the list.
    Square("e");
    EXPECT_EQ(Order(), "be");
    b->Owner()->DestroyNow();
    World::RunFrame(0);
    Square("f");
    EXPECT_EQ(Order(), "ef");
}

TEST_F(DrawingTest, ACaptureCoversEveryPixelOfAFullScreenVeilExactlyOnce)
{
    Screen::SetSize({540, 960});
    Square("Veil", Color::White().WithAlpha(0.5f))->SetSize(Vector2{20, 20});

    // Half white over black is 0x80 in each channel. A pixel painted twice, as at a seam between
    // two bands, would be about 0xC0 and one left out would be black, so both would be missing
    // from the count.
    EXPECT_EQ(std::ranges::count(CaptureScreen().pixels, 0xFF808080), 540 * 960);
}

TEST_F(DrawingTest, NestedGroupsKeepTheirMembersTogether)
{
    auto outer = SceneObject::Create("Outer");
    auto inner = SceneObject::Create("Inner", outer);
    outer->Add<SortingGroup>()->SetSortingOrder(1);
    inner->Add<SortingGroup>();
    Square("e")->SetSortingOrder(2);
    Square("d", {}, outer)->SetSortingOrder(50);
    // The 99 counts only within Inner. In Outer, c stands at Inner's own order, between b at -50
    // and d at 50, and Outer as a whole stands at 1, between a and e.
    Square("c", {}, inner)->SetSortingOrder(99);
    Square("b", {}, outer)->SetSortingOrder(-50);
    Square("a");
    EXPECT_EQ(Order(), "abcde");

    // Without Outer its members are sorted among all the others: b at -50, then c before a because
    // it is older, then e at 2 and d at 50.
    outer->Get<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(Order(), "bcaed");
}

TEST_F(DrawingTest, CameraConvertsBothWays)
{
    camera->Owner()->SetPosition({1, 2, -10});
    // Screen points count upwards from the lower left: x = 50 + (2 - 1) * 10 = 60 and y = 50 + (7
    // - 2) * 10 = 100. The z is the distance from the camera, 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreenPoint({2, 7, 0}), Vector3(60, 100, 10));
    EXPECT_EQ(camera->ScreenToWorldPoint({60, 100, 10}), Vector3(2, 7, 0));
    // The viewport's zero is the lower left corner, 5 units from the camera's position both ways:
    // 1 - 5 = -4 and 2 - 5 = -3.
    EXPECT_EQ(camera->ViewportToWorldPoint({0, 0, 0}), Vector3(-4, -3, -10));
}

TEST_F(DrawingTest, OverlaysCoverCamerasAndCountPixelsUpwards)
{
    Square("World", Color::Red())->SetSortingLayer(SortingLayer::Foreground);
    auto overlay = SceneObject::Create("Overlay")->Add<Overlay>();
    // With the pivot in its lower left corner, the overlay fills the lower left quarter of the
    // screen. In the bitmap, whose rows run downwards, that is x below 50 and y from 50 on.
    overlay->SetSprite(Sprite::White().WithPivot({0, 0}));
    overlay->SetSize(Vector2{50, 50});

    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(shot.At(25, 75), Color::White());
    EXPECT_EQ(shot.At(25, 25), Color::Red());
    EXPECT_EQ(shot.At(95, 5), Color::Black());
}

TEST_F(DrawingTest, MasksShowTheInsideOrTheOutside)
{
    // The masks reach from x = -3 to 0 and from -1 to 2, so they overlap between -1 and 0. Pixel
    // 45 is at x = -0.5 in the overlap, and pixel 25 at -2.5 is in the left mask only.
    SceneObject::Create("Left")->Add<SpriteMask>()->SetArea({-3, -1, 3, 2});
    SceneObject::Create("Right")->Add<SpriteMask>()->SetArea({-1, -1, 3, 2});
    Square("Outside", Color::Blue())->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    Square("Inside", Color::Red().WithAlpha(0.5f))->SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(shot.At(50, 25), Color::Blue());
    EXPECT_NEAR(shot.At(25, 50).r, 0.5f, 0.02f);
    // No blue here means that the square for the outside is hidden within the mask, and the red is
    // blended over black.
    EXPECT_EQ(shot.At(25, 50).b, 0);
    EXPECT_EQ(shot.At(45, 50), shot.At(25, 50)) << "drawn twice where the masks overlap";
}

TEST_F(DrawingTest, FlipsAboutThePivotAndBlendsAdditively)
{
    Square("Base", Color::Blue());
    auto sprite = Square("Pair");
    // Unflipped, the sprite would reach from x = 0 to 4 with red on the left. Flipped about its
    // left edge it reaches from -4 to 0, with red next to the pivot and green beyond. Added to the
    // blue below, red gives magenta and green gives cyan.
    sprite->SetSprite(Sprite::FromBitmap({2, 1, {0xFFFF0000, 0xFF00FF00}}).WithPivot({0, 0.5f}));
    sprite->SetSize(Vector2{4, 2});
    sprite->SetFlipX(true);
    sprite->SetBlend(BlendMode::Additive);

    EXPECT_EQ(sprite->WorldBounds().XY(), (Rect{-4, -1, 4, 2}));
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(shot.At(46, 50), Color::Magenta());
    EXPECT_EQ(shot.At(14, 50), Color::Cyan());
}

TEST_F(DrawingTest, LineFollowsItsPoints)
{
    auto line = SceneObject::Create("Line")->Add<LineRenderer>();
    line->SetPositions({{-3, -3}, {3, -3}, {3, 3}});
    line->SetWidth(1, 1);

    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(shot.At(50, 80), Color::White());
    EXPECT_EQ(shot.At(80, 50), Color::White());
    // The middle lies on the straight way from the last point back to the first, so it is black
    // only if the line is left open.
    EXPECT_EQ(shot.At(50, 50), Color::Black());
}

TEST_F(DrawingTest, APileOfDifferentTilesIsOneDrawCall)
{
    for (int index = 0; index < 60; ++index)
    {
        // Each tile has a picture composed for itself and an angle of its own, and neither may
        // split the batch.
        auto tile = SceneObject::Create("Tile")->Add<SpriteRenderer>(Sprite::Compose({256, 256}, {}));
        tile->Owner()->SetEulerAngles({0, 0, 7.0f * static_cast<float>(index)});
    }
    FrameBuilder frames;
    EXPECT_EQ(frames.Build().Batches().size(), 1u);
}

TEST_F(DrawingTest, OnlyARealChangeAsksForAPicture)
{
    auto square = Square("Square", Color::Red());
    const auto revision = World::Revision();
    // Setting what is already there must leave the revision as it is, or a screen at rest would be
    // painted again.
    square->SetColor(Color::Red());
    square->SetSprite(Sprite::White());
    EXPECT_EQ(World::Revision(), revision);
    square->SetAlpha(0.5f);
    EXPECT_NE(World::Revision(), revision);
}

TEST_F(DrawingTest, TheWindowDrawsOnlyAPictureThatDiffers)
{
    // It is 20 rows higher than the screen, which leaves room to move the screen down by 10 later.
    // It is declared before the backend because SDL's software renderer draws straight into it.
    const auto surface =
        Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(0, 100, 120, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlBackend backend(SDL_CreateSoftwareRenderer(surface.get()));
    auto square = Square("Square", Color::Red());
    auto hidden = Square("Hidden", Color::Blue());
    hidden->Owner()->SetActive(false);

    EXPECT_TRUE(backend.DrawFrame({}));
    EXPECT_FALSE(backend.DrawFrame({}));
    hidden->SetColor(Color::Green());
    // The change raises no need for a picture, since an inactive square adds nothing to the frame.
    EXPECT_FALSE(backend.DrawFrame({})) << "a hidden change";
    square->SetAlpha(0.5f);
    EXPECT_TRUE(backend.DrawFrame({}));
    EXPECT_TRUE(backend.DrawFrame({0, 10})) << "a moved screen";
    // Nothing in the scene has changed, so only the forgotten picture can make the next call draw,
    // and only once.
    backend.ForgetShown();
    EXPECT_TRUE(backend.DrawFrame({0, 10})) << "a lost picture";
    EXPECT_FALSE(backend.DrawFrame({0, 10}));
}

/// A display that lost what the window showed gets the whole surface again, with only what changed painted anew.
TEST_F(DrawingTest, AWindowShownAgainPaintsOnlyWhatChanged)
{
    const auto makeSurface = [] {
        return Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888));
    };
    const auto painted = makeSurface();
    // Stands for the screen that the player sees. It gets only the areas passed to `show`, while
    // `painted` keeps all that the backend has drawn.
    const auto display = makeSurface();
    std::vector<SDL_Rect> shown;
    SurfaceBackend backend({.surface = [&] { return painted.get(); },
                            .show =
                                [&](std::span<const SDL_Rect> areas) {
                                    shown.assign(areas.begin(), areas.end());
                                    // Each area is copied because SDL_BlitSurface writes the
                                    // clipped result into its target rectangle, and those of the
                                    // span are const.
                                    for (SDL_Rect area : areas)
                                        SDL_BlitSurface(painted.get(), &area, display.get(), &area);
                                }});
    const auto displayed = [&] {
        // A row of 100 pixels of 4 bytes needs no padding, so the whole surface can be compared as
        // one run of 10,000 pixels.
        const auto* seen = static_cast<const std::uint32_t*>(display->pixels);
        const auto* drawn = static_cast<const std::uint32_t*>(painted->pixels);
        return std::equal(seen, seen + 100 * 100, drawn);
    };
    // `shown` holds the areas of the last call only. Exactly one of full size is wanted, so a
    // surface shown in pieces does not pass.
    const auto showsWhole = [&] { return shown.size() == 1 && shown[0].w == 100 && shown[0].h == 100; };
    auto square = Square("Square", Color::Red());
    auto small = Square("Small", Color::Blue());
    small->SetSize(Vector2{1, 1});
    small->Owner()->SetPosition({-3, 3, 0});
    backend.ShowAgain();
    ASSERT_TRUE(backend.DrawFrame({})) << "the first frame";
    EXPECT_TRUE(showsWhole());
    EXPECT_TRUE(displayed());

    // The display loses its picture while `painted` keeps it, so the frame can be shown whole
    // again without any painting.
    SDL_FillRect(display.get(), nullptr, 0);
    backend.ShowAgain();
    EXPECT_TRUE(backend.DrawFrame({})) << "nothing changed";
    EXPECT_TRUE(backend.LastPaintedAreas().empty());
    EXPECT_TRUE(showsWhole());
    EXPECT_TRUE(displayed());

    SDL_FillRect(display.get(), nullptr, 0);
    backend.ShowAgain();
    // The change comes together with a lost display: the whole surface has to be shown, but only
    // the small square painted.
    small->SetColor(Color::Green());
    EXPECT_TRUE(backend.DrawFrame({})) << "a small change";
    ASSERT_EQ(backend.LastPaintedAreas().size(), 1U);
    // The square is 1 unit or 10 pixels wide, so 20 x 20 leaves room for a margin of 5 on each
    // side.
    EXPECT_LE(backend.LastPaintedAreas()[0].width * backend.LastPaintedAreas()[0].height, 20 * 20);
    EXPECT_TRUE(showsWhole());
    EXPECT_TRUE(displayed());

    EXPECT_FALSE(backend.DrawFrame({})) << "once shown again, the window is left alone";
    square->SetColor(Color::White());
    EXPECT_TRUE(backend.DrawFrame({}));
    // ShowAgain counts for one frame only; after that the backend shows no more than it has
    // painted.
    EXPECT_FALSE(showsWhole()) << "a change alone shows only its area";
    EXPECT_TRUE(displayed());
}

/// The surface shows the screen with bars round it, whatever it held before: on a new surface of the screen's size or
/// larger, where the screen moves on it, and after a change, in the formats of most displays and in one of 16 bits.
/// The screen is large enough to be painted in bands.
TEST_F(DrawingTest, AWindowsSurfaceShowsTheScreenWithBarsRoundIt)
{
    constexpr Vector2Int Size = {300, 200};
    Screen::SetSize(Size);
    auto square = Square("Square", Color::Red());
    auto veil = Square("Veil", Color::White().WithAlpha(0.5f));
    // Moved off the middle, the veil covers the square in part, so the picture has plain, blended
    // and empty parts.
    veil->Owner()->SetPosition({2, 1, 0});
    struct Step
    {
        const char* name;
        /// A new surface of that size, or none for the one before.
        std::optional<Vector2Int> surface;
        // Where the screen's upper left pixel goes on the surface; what the screen leaves free is
        // bar.
        Vector2Int corner;
        // Does nothing unless a step brings its own, so the loop can call it for each step.
        std::function<void()> change = [] {};
    };
    // The order matters, as a step without a surface goes on with the one before it. On 340 x 250
    // the corner (20, 25) gives bars on all four sides, while (40, 0) leaves them only on the left
    // and below, where the screen was a step earlier.
    const std::vector<Step> steps = {
        {"a surface of the screen's size", Size, {0, 0}},
        {"a larger one", Vector2Int{340, 250}, {20, 25}},
        {"the screen moved on it", std::nullopt, {40, 0}},
        {"a change", std::nullopt, {40, 0}, [&] { square->SetColor(Color::Green()); }},
        {"one of the screen's size again", Size, {0, 0}},
    };
    for (const SDL_PixelFormatEnum format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565})
    {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // The round before has left the square green. Without this, the step that turns it green
        // would change nothing, and DrawFrame would have nothing to draw.
        square->SetColor(Color::Red());
        // Empty until the first step brings a surface. The callback refers to this variable, so
        // after a swap the backend is handed the new surface.
        Owned<SDL_Surface> surface = Own<SDL_FreeSurface>(static_cast<SDL_Surface*>(nullptr));
        SurfaceBackend backend({.surface = [&] { return surface.get(); }, .show = [](auto) {}});
        for (const Step& step : steps)
        {
            SCOPED_TRACE(step.name);
            if (step.surface)
            {
                // Made before the one before goes, so that it has another address.
                auto next = Own<SDL_FreeSurface>(
                    SDL_CreateRGBSurfaceWithFormat(0, step.surface->x, step.surface->y, 32, format));
                // This colour is in neither the screen nor the bars, so a pixel that the backend
                // leaves out shows as a difference.
                SDL_FillRect(next.get(), nullptr, SDL_MapRGB(next->format, 0x5A, 0xA5, 0x33));
                // The old surface is now in `next` and is freed at the end of this block.
                surface.swap(next);
            }
            step.change();
            bool drawn = false;
            // DrawFrame may return false while its picture is not ready, so it is tried again for
            // about two seconds.
            for (int tries = 0; tries < 1000 && !drawn; ++tries)
            {
                drawn = backend.DrawFrame(step.corner);
                if (!drawn)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            ASSERT_TRUE(drawn);

            // The expected surface is put together without the backend: the bars' colour
            // everywhere, then the captured screen at its corner.
            const Bitmap screen = CaptureScreen();
            const auto expected =
                Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, format));
            // The bars must have exactly this colour, so if the backend's colour changes, this one
            // has to change with it.
            SDL_FillRect(expected.get(), nullptr, SDL_MapRGB(expected->format, 0x10, 0x16, 0x3A));
            // This surface borrows the pixels of `screen` and does not copy them, so `screen` must
            // live as long as it does.
            const auto captured = Own<SDL_FreeSurface>(
                SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(screen.pixels.data()), Size.x, Size.y, 32,
                                                   Size.x * 4, SDL_PIXELFORMAT_ARGB8888));
            // SDL blends a surface with an alpha channel by default. Without blending the pixels
            // are copied as they are.
            SDL_SetSurfaceBlendMode(captured.get(), SDL_BLENDMODE_NONE);
            SDL_Rect place = {step.corner.x, step.corner.y, Size.x, Size.y};
            SDL_BlitSurface(captured.get(), nullptr, expected.get(), &place);
            int different = 0;
            for (int y = 0; y < surface->h; ++y)
            {
                // Rows are found by the pitch but compared only over their pixels, as padding may
                // follow: 300 pixels of 16 bits are 600 bytes. Where a pixel has an alpha byte, it
                // counts too.
                const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
                const auto* expectedRow = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
                different += !std::equal(row, row + surface->w * surface->format->BytesPerPixel, expectedRow);
            }
            EXPECT_EQ(different, 0) << "rows that differ";
        }
    }
}

/// A window drawn in part after each change shows what one drawn whole would, whoever paints it, and paints little
/// for a small change.
TEST_F(DrawingTest, AWindowRedrawnInPartShowsWhatAWholeDrawingWould)
{
    using Painter = SdlBackend::SoftwarePainter;
    using Surface = Owned<SDL_Surface>;
    const auto makeSurface = [] {
        return Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888));
    };
    const auto differentPixels = [](SDL_Surface* one, SDL_Surface* other) {
        const auto* first = static_cast<const std::uint32_t*>(one->pixels);
        const auto* otherFirst = static_cast<const std::uint32_t*>(other->pixels);
        // The upper byte of an RGB888 pixel holds no colour, so a difference there is left out.
        return std::ranges::count_if(std::views::iota(0, one->w * one->h), [&](int pixel) {
            return (first[pixel] & 0xFFFFFF) != (otherFirst[pixel] & 0xFFFFFF);
        });
    };

    /// A way of drawing in a window: a frame drawn in part, what the player sees of it, and the same frame drawn whole.
    struct Way
    {
        // False when there was nothing new to draw or when a new picture is not ready yet.
        std::function<bool()> draw;
        std::function<SDL_Surface*()> seen;
        std::function<std::span<const Rect>()> painted;
        // Uses a new backend on a new surface, which has no earlier frame to build on and so has
        // to paint everything.
        std::function<Surface()> whole;
    };
    const auto renderer = [&](Painter painter) {
        // Shared, because the functions of the Way go on using the surface and the backend after
        // this lambda has returned. Each of them holds its own copy of the pointers.
        auto surface = std::make_shared<Surface>(makeSurface());
        auto backend = std::make_shared<SdlBackend>(SDL_CreateSoftwareRenderer(surface->get()), painter);
        return Way{
            .draw = [=] { return backend->DrawFrame({}); },
            .seen = [=] { return surface->get(); },
            .painted = [=] { return backend->LastPaintedAreas(); },
            .whole =
                [=] {
                    Surface whole = makeSurface();
                    EXPECT_TRUE(SdlBackend(SDL_CreateSoftwareRenderer(whole.get()), painter).DrawFrame({}));
                    return whole;
                },
        };
    };
    // The display holds only what was shown of the surface, so a rectangle painted and not shown would be missed.
    const auto surface = [&] {
        auto painted = std::make_shared<Surface>(makeSurface());
        auto display = std::make_shared<Surface>(makeSurface());
        const auto show = [=](std::span<const SDL_Rect> areas) {
            for (SDL_Rect area : areas)
                SDL_BlitSurface(painted->get(), &area, display->get(), &area);
        };
        auto backend = std::make_shared<SurfaceBackend>(
            SurfaceBackend::Target{.surface = [=] { return painted->get(); }, .show = show});
        return Way{
            .draw = [=] { return backend->DrawFrame({}); },
            .seen = [=] { return display->get(); },
            .painted = [=] { return backend->LastPaintedAreas(); },
            .whole =
                [=] {
                    Surface whole = makeSurface();
                    // Nothing needs showing here, as the painted surface itself is compared.
                    SurfaceBackend other({.surface = [&] { return whole.get(); }, .show = [](auto) {}});
                    EXPECT_TRUE(other.DrawFrame({}));
                    // Reading back must also give the whole screen after a frame drawn in part,
                    // not just the areas painted last.
                    EXPECT_EQ(other.ReadScreen().pixels, backend->ReadScreen().pixels) << "read back";
                    return whole;
                },
        };
    };

    // The list holds functions and not finished ways, so each backend is made in its own round,
    // after the world of the round before has been shut down.
    for (const auto& [name, makeWay] : std::vector<std::pair<const char*, std::function<Way()>>>{
             {"our painter on SDL's renderer", [&] { return renderer(Painter::Ours); }},
             {"SDL's painter", [&] { return renderer(Painter::Sdl); }},
             {"the surface", surface},
         })
    {
        SCOPED_TRACE(name);
        const Way way = makeWay();
        auto under = Square("Under", Color::Red());
        auto veil = Square("Veil", Color::White().WithAlpha(0.5f));
        auto small = Square("Small", Color::Blue());
        for (const auto& square : {under, veil, small})
            square->SetSize(Vector2{2, 2});
        // Under reaches from x = -1 to 1 and the veil from 0 to 2. A new colour below therefore
        // has to be blended again where they overlap, not just painted over.
        veil->Owner()->SetPosition({1, 0, 0});
        small->Owner()->SetPosition({-3, 3, 0});
        std::vector<Ref<SpriteRenderer>> sparkles;

        // The order matters, since each change is made to the picture that the one before has
        // left: the sparkles must exist before they can turn. The first entry changes nothing,
        // because all of the scene is still to be drawn.
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"the first frame", [] {}},
            {"a colour under a veil", [&] { under->SetColor(Color::Green()); }},
            {"a move", [&] { small->Owner()->SetPosition({3, -3, 0}); }},
            {"a new order", [&] { under->SetSortingOrder(5); }},
            {"a new picture", [&] { small->SetSprite(Sprite::FromBitmap({2, 1, {0xFFFF0000, 0xFF00FF00}})); }},
            {"a square gone", [&] { veil->Owner()->SetActive(false); }},
            {"sparkles in three corners",
             [&] {
                 for (const Vector3 place : {Vector3{-4, -4, 0}, Vector3{4, -4, 0}, Vector3{-4, 4, 0}})
                 {
                     sparkles.push_back(Square("Sparkle", Color::Yellow()));
                     // 0.4 units are 4 pixels, so the three sparkles are tiny and lie about 80
                     // pixels apart.
                     sparkles.back()->SetSize(Vector2{0.4f, 0.4f});
                     sparkles.back()->Owner()->SetPosition(place);
                 }
             }},
            {"sparkles that turn and one that goes",
             [&] {
                 for (const auto& sparkle : sparkles)
                     sparkle->Owner()->SetLocalEulerAngles({0, 0, 45});
                 sparkles[1]->Owner()->SetActive(false);
             }},
        };
        // A new picture is painted on a worker, and the frame before stays until it is there.
        const auto drawOnceReady = [&] {
            for (int tries = 0; tries < 1000; ++tries)
            {
                if (way.draw())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return false;
        };
        for (const auto& [change, makeChange] : changes)
        {
            SCOPED_TRACE(change);
            makeChange();
            EXPECT_TRUE(drawOnceReady());
            // The whole drawing is made after the partial one, from the same state of the world,
            // so the two must agree in each pixel.
            EXPECT_EQ(differentPixels(way.seen(), way.whole().get()), 0);
        }
        // These areas come from the last change, which touched the three sparkles only. Turned by
        // 45 degrees, a sparkle is 4 * 1.41 = 5.7 pixels wide and fits in 10 x 10. One rectangle
        // round all three would be over 80 x 80 = 6400 pixels, far more than the 300 allowed.
        float sparkleArea = 0;
        for (const Rect area : way.painted())
            sparkleArea += area.width * area.height;
        EXPECT_LE(sparkleArea, 3 * 10 * 10) << "sparkles apart";

        small->SetColor(Color::Yellow());
        EXPECT_TRUE(way.draw());
        ASSERT_EQ(way.painted().size(), 1U);
        // 30 x 30 is 900 of the surface's 10,000 pixels, so a backend that paints everything for
        // one square fails here.
        EXPECT_LE(way.painted()[0].width * way.painted()[0].height, 30 * 30) << "a small change";
        EXPECT_FALSE(way.draw()) << "no change";
        // This ends the fixture's camera along with the squares, so the next way needs a new one
        // before it can draw.
        World::Shutdown();
        camera = SceneObject::Create("Camera")->Add<Camera>();
    }
}

}
}
