/*
 * Checks that the shortcuts of a software painter never change the picture it gives. The usual
 * pattern is to draw one scene into two draw lists, each with an atlas of its own, paint one with
 * the painter under test and the other with a plainer one, and compare pixel by pixel. Frames that
 * build on each other need a fixed order: fill the list, which places pictures in the atlas, bring
 * the pages up to date, let the shown frame work out the changed areas, then paint those onto the
 * kept screen. Painters, atlases, shown frames and screens carry state from step to step, so each
 * side keeps its own set.
 */
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/page_painter.h"
#include "engine/render/software_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Tumbletile
{
namespace
{

constexpr Vector2Int ScreenSize = {100, 100};

/// A picture `side` pixels wide that shows `colour` where `inside` holds of the offset from its middle, and is
/// transparent elsewhere.
Sprite Shape(int side, std::uint32_t colour, const std::function<bool(float, float)>& inside)
{
    // Starts from a clear bitmap, so pixels outside the shape need no write.
    Bitmap bitmap = Bitmap::Blank({side, side});
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            // The half added to x and y tests the middle of each pixel. With a side of 64 the
            // offsets run from -31.5 to 31.5, so the shape is symmetrical about the picture's
            // middle.
            if (inside(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f))
                bitmap.pixels[y * side + x] = colour;
        }
    }
    return Sprite::FromBitmap(std::move(bitmap));
}

// The radius of 30 in a picture 64 wide leaves a clear rim and clear corners. Drawn into an area
// 60 wide, the disc has a radius of 60 / 64 * 30, about 28, so the area's corners hide nothing.
Sprite Disc(std::uint32_t colour)
{
    return Shape(64, colour, [](float x, float y) { return x * x + y * y < 30 * 30; });
}

/// Eight rays in a circle, which look alike after an eighth of a turn.
Sprite Rays()
{
    // The top byte, 0xC0, is the alpha, so the rays let what lies under them show through even
    // where they are painted.
    return Shape(64, 0xC0FFE080, [](float x, float y) {
        // The angle becomes a count of eighths from -4 to 4, and its fraction says where in an
        // eighth the pixel lies. Using floor keeps the fraction from 0 to 1 for negative angles
        // too: -0.3 gives 0.7. A ray fills the first 0.4 of each eighth, which is 18 of 45
        // degrees.
        const float turn = std::atan2(y, x) / (2 * std::numbers::pi_v<float>)*8;
        return x * x + y * y < 31 * 31 && turn - std::floor(turn) < 0.4f;
    });
}

/// Draws the sprite over `area`, turned about its middle.
void AddTurned(DrawList& list, const Sprite& sprite, Rect area, float degrees, const Paint& paint = {})
{
    // The transform carries the turn and the place, and the sprite is laid round the origin so
    // that it turns about its own middle. An area of {30, 30, 40, 40} becomes a quad from -20 to
    // 20 moved to (50, 50). The identity is set again at the end, or whatever is added next would
    // be turned as well.
    const Vector3 middle = {area.Center().x, area.Center().y, 0};
    list.SetTransform(Matrix::Compose(middle, Quaternion::Euler(0, 0, degrees), Vector3::One()));
    list.AddSprite(sprite, {-area.width / 2, -area.height / 2, area.width, area.height}, paint);
    list.SetTransform(Matrix::Identity());
}

// Gives each test a fresh atlas, list and painter, with a frame already begun. The atlas has to be
// declared before the list, because members are built in that order and the list is built from the
// atlas.
class SoftwareBackendTest : public testing::Test
{
protected:
    SoftwareBackendTest() { list.Begin(ScreenSize.ToFloat()); }

    Atlas atlas;
    DrawList list{atlas};
    SoftwareBackend painter;
};

/// Where the two differ, in pixels y up.
std::vector<Vector2Int> Differences(const Bitmap& one, const Bitmap& other)
{
    // Both bitmaps must have the same size, as the loops run over the first one's. Row 0 is the
    // top of a bitmap, so its y is turned round to match the areas: in a bitmap 100 high, row 0 is
    // reported as y = 99.
    std::vector<Vector2Int> differences;
    for (int y = 0; y < one.height; ++y)
    {
        for (int x = 0; x < one.width; ++x)
        {
            if (one.pixels[y * one.width + x] != other.pixels[y * other.width + x])
                differences.push_back({x, one.height - 1 - y});
        }
    }
    return differences;
}

// Asks about the middle of the pixel, so that pixel 50 is looked up at 50.5 and does not hang on
// how an area treats its own edges.
bool Holds(const std::vector<Rect>& areas, Vector2Int pixel)
{
    return std::ranges::any_of(areas, [&](Rect area) {
        return area.Contains({static_cast<float>(pixel.x) + 0.5f, static_cast<float>(pixel.y) + 0.5f});
    });
}

// Both painters paint the full screen from the same calls, so a layer left out although part of it
// shows turns up as a differing pixel.
TEST_F(SoftwareBackendTest, LeavesOutOnlyWhatCannotShow)
{
    // Layers that hide, and layers over them that do not: a mirrored and a stretched disc, a veil, a turned square,
    // rays and dot, a translucent disc and a disc added to what lies under it.
    const Sprite disc = Disc(0xFF3060C0);
    const Sprite rays = Rays();
    const Sprite dot = Shape(64, 0xFFE04080, [](float x, float y) { return x * x + y * y < 16 * 16; });
    const auto draw = [&](DrawList& on) {
        on.Begin(ScreenSize.ToFloat());
        on.AddRect({0, 0, 100, 100}, {Color(0.9f, 0.5f, 0.2f)});
        on.AddSprite(rays, {0, 0, 100, 100});
        // The negative width mirrors the disc: it runs from x = 90 back to x = 10.
        on.AddSprite(disc, {90, 5, -80, 60});
        on.AddRect({0, 40, 100, 20}, {Color(0, 0, 0, 0.4f)});
        on.AddSprite(disc, {20, 30, 60, 65}, {Color(0.5f, 1, 0.5f)});
        AddTurned(on, Sprite::White(), {30, 30, 40, 40}, 30, {Color(0.2f, 0.8f, 0.2f)});
        AddTurned(on, rays, {5, 35, 60, 60}, 70);
        AddTurned(on, dot, {40, 40, 60, 60}, 20);
        on.AddSprite(disc, {40, 0, 50, 50}, {Color(1, 1, 1, 0.5f)});
        on.AddSprite(disc, {0, 50, 50, 50}, {Color::White(), BlendMode::Additive});
    };
    draw(list);
    // The second list places its pictures in an atlas of its own, so neither painter depends on
    // what the other has done with the pages.
    Atlas plainAtlas;
    DrawList plainList{plainAtlas};
    draw(plainList);
    SoftwareBackend plain(false);

    EXPECT_TRUE(
        Differences(painter.Paint(list, atlas, ScreenSize), plain.Paint(plainList, plainAtlas, ScreenSize)).empty());
}

// Stretched, mirrored and turned quads make the sampled places run through the noise in many
// directions and at many fractions of a texel. Both sides of the picture, 37 and 29, leave one
// over when divided by four, so groups of four do not come out even.
TEST_F(SoftwareBackendTest, SamplesSideBySideAsOneAtATime)
{
    // Texels of every colour and alpha, clear ones and white ones among them, so that a sample that took another's
    // texels or shares, or a group of four cut short, shows.
    Bitmap noise = Bitmap::Blank({37, 29});
    // A fixed seed gives the same noise in every run, so a failure can be repeated. The arithmetic
    // is unsigned and wraps round without harm.
    std::uint32_t seed = 12345;
    for (std::uint32_t& texel : noise.pixels)
    {
        seed = seed * 1664525 + 1013904223;
        // The top three bits give a kind from 0 to 7: clear, opaque white, a colour with no alpha,
        // and for the other five the number as it is. As those have a kind of at least 3, their
        // alpha is 0x60 or more.
        const std::uint32_t kind = seed >> 29;
        texel = kind == 0 ? 0 : kind == 1 ? 0xFFFFFFFF : kind == 2 ? (seed & 0x00FFFFFF) : seed;
    }
    const Sprite picture = Sprite::FromBitmap(std::move(noise));
    const auto draw = [&](DrawList& on) {
        on.Begin(ScreenSize.ToFloat());
        on.AddRect({0, 0, 100, 100}, {Color(0.2f, 0.4f, 0.6f)});
        on.AddSprite(picture, {3, 5, 90, 41});
        // Width and height are both negative, so the picture is mirrored both ways and covers x
        // from 4 to 70 and y from 55 to 95.
        on.AddSprite(picture, {70, 95, -66, -40}, {Color(0.6f, 1, 0.3f, 0.8f)});
        AddTurned(on, picture, {10, 20, 70, 61}, 33, {Color(1, 0.89f, 0.48f)});
        AddTurned(on, picture, {40, 10, 23, 87}, -101);
        AddTurned(on, picture, {0, 30, 100, 50}, 7.2f, {Color(1, 1, 1, 0.5f), BlendMode::Additive});
        AddTurned(on, Sprite::White(), {55, 55, 30, 20}, 60, {Color(0.9f, 0.1f, 0.3f, 0.7f)});
    };
    draw(list);
    Atlas plainAtlas;
    DrawList plainList{plainAtlas};
    draw(plainList);
    SoftwareBackend plain(false);

    // Compares the count instead of asking for emptiness, so a failure tells how many pixels
    // differ.
    EXPECT_EQ(
        Differences(painter.Paint(list, atlas, ScreenSize), plain.Paint(plainList, plainAtlas, ScreenSize)).size(), 0);
}

// Paints the same scene at two angles and holds the reported areas against the pixels that truly
// changed. The areas must cover every such pixel, and where an opaque disc hides the middle they
// must also leave the middle out.
TEST_F(SoftwareBackendTest, APictureTurningBehindADiscChangesTheRingRoundIt)
{
    struct Case
    {
        const char* name;
        Paint disc;
        bool discOver;
        // Whether the pixel in the middle of the screen, which is also the middle of the disc,
        // must lie within the reported areas.
        bool middleChanges;
        // Adds rays above the disc that turn the other way. The middle then counts as changed even
        // though the disc still hides the rays below it.
        bool turningOverToo = false;
    };
    const std::vector<Case> cases = {
        {"an opaque disc over it", {}, true, false},
        {"a translucent disc over it", {Color(1, 1, 1, 0.9f)}, true, true},
        {"an opaque disc under it", {}, false, true},
        {"an opaque disc over it and another picture turning over the disc", {}, true, true, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const Sprite rays = Rays();
        const Sprite disc = Disc(0xFF3060C0);
        const auto draw = [&](float degrees) {
            list.Begin(ScreenSize.ToFloat());
            list.AddRect({0, 0, 100, 100}, {Color(0.2f, 0.3f, 0.4f)});
            if (!test.discOver)
                list.AddSprite(disc, {20, 20, 60, 60}, test.disc);
            AddTurned(list, rays, {10, 10, 80, 80}, degrees);
            if (test.discOver)
                list.AddSprite(disc, {20, 20, 60, 60}, test.disc);
            if (test.turningOverToo)
                AddTurned(list, rays, {15, 15, 70, 70}, -degrees);
            return painter.Paint(list, atlas, ScreenSize);
        };
        // The order matters, as both frames go through the one list: the first has to be stored in
        // `shown` before the second is drawn over it. Rays look alike after 45 degrees, so a turn
        // of 10 is sure to show.
        const Bitmap before = draw(0);
        DrawnFrame shown;
        shown.Assign(list);
        const Bitmap after = draw(10);

        const std::vector<Rect> areas = ChangedAreas(shown, list, {}, &painter);
        EXPECT_LE(areas.size(), MaxChangedAreas + MaxCutAreas);
        const std::vector<Vector2Int> differences = Differences(before, after);
        // Without a difference the loop below would check nothing and pass.
        ASSERT_FALSE(differences.empty());
        for (const Vector2Int pixel : differences)
            ASSERT_TRUE(Holds(areas, pixel)) << pixel.x << " " << pixel.y << " changed outside the areas";
        EXPECT_EQ(Holds(areas, {50, 50}), test.middleChanges);
        // Adds up the areas one by one, so a part that two of them share would count twice.
        const auto covered = [](const std::vector<Rect>& some) {
            float sum = 0;
            for (const Rect area : some)
                sum += area.width * area.height;
            return sum;
        };
        // Without knowing the pictures, the square that turns changes whole.
        if (!test.middleChanges)
            EXPECT_LT(covered(areas), 0.7f * covered(ChangedAreas(shown, list, {})));
    }
}

/// A screen painted frame after frame only where it changed, as a window paints it, shows what painting everything
/// would, while what lies under the change is copied from frame to frame and what hides the change is kept: rays that
/// turn over a backdrop, then a badge of the backdrop under them changing colour, its picture painted anew on its page,
/// the disc over the rays moving, a small change between turns, a dialog opening over the rays and closing, and the
/// window growing.
TEST_F(SoftwareBackendTest, AScreenPaintedWhereItChangesShowsWhatPaintingItAllWould)
{
    // All that can vary between frames. The steps change one scene in place and both lists are
    // drawn from it, so a change lasts until a later step takes it back.
    struct Scene
    {
        Color badge = Color::White();
        float degrees = 0;
        Vector2 disc = {25, 25};
        Color dot = Color::White();
        bool dialog = false;
        Vector2Int size = ScreenSize;
    };
    const Sprite panel = Shape(16, 0xFF40A060, [](float x, float y) { return x * x + y * y < 9 * 9 || y > 0; });
    const Sprite badge = Shape(8, 0xFFFFFFFF, [](float x, float y) { return x * y < 6; });
    const Sprite rays = Rays();
    const Sprite disc = Disc(0xFF3060C0);
    const auto draw = [&](DrawList& on, const Scene& scene) {
        on.Begin(scene.size.ToFloat());
        on.AddRect({0, 0, 100, 100}, {Color(0.9f, 0.5f, 0.2f)});
        on.AddSprite(panel, {4, 6, 92, 88});
        on.AddSprite(badge, {42, 12, 14, 9}, {scene.badge});
        on.AddRect({0, 0, 100, 100}, {Color(0, 0, 0, 0.3f)});
        AddTurned(on, rays, {10, 10, 80, 80}, scene.degrees, {Color(1, 0.9f, 0.5f)});
        on.AddSprite(disc, {scene.disc.x, scene.disc.y, 50, 50});
        on.AddSprite(badge, {2, 2, 6, 6}, {scene.dot});
        if (scene.dialog)
        {
            on.AddRect({0, 0, 100, 100}, {Color(0, 0, 0, 0.5f)});
            on.AddSprite(panel, {30, 0, 40, 100});
        }
    };
    // The badge's picture, the third quad, painted anew in another colour where the atlas holds it.
    const auto repaintBadge = [](const DrawList& on, const Atlas& pages) {
        // Each quad has six indices. The backdrop takes 0 to 5, the panel 6 to 11 and the badge 12
        // to 17, so the badge has to stay the third thing that `draw` adds.
        constexpr int First = 12;
        // The page is a property of the batch, so the batch whose range holds the badge's first
        // index is looked up. The range is half open: its end belongs to the next batch.
        const auto batch = std::ranges::find_if(on.Batches(), [](const DrawList::Batch& one) {
            return one.firstIndex <= First && First < one.firstIndex + one.indexCount;
        });
        const Vector2Int size = pages.PageSize(batch->page);
        // Takes the bounds over all six indices, so it does not matter which corner a quad starts
        // with.
        Vector2 min = on.Vertices()[on.Indices()[First]].uv;
        Vector2 max = min;
        for (int index = First; index < First + 6; ++index)
        {
            min = Min(min, on.Vertices()[on.Indices()[index]].uv);
            max = Max(max, on.Vertices()[on.Indices()[index]].uv);
        }
        // Texture coordinates run from 0 to 1 and are scaled to texels. Rounding the low corner
        // down and the high one up takes in texels that are covered only in part: from 10.3 to
        // 17.6 becomes 10 to 18, a patch 8 wide.
        const Vector2Int corner = {static_cast<int>(std::floor(min.x * size.x)),
                                   static_cast<int>(std::floor(min.y * size.y))};
        const Vector2Int end = {static_cast<int>(std::ceil(max.x * size.x)),
                                static_cast<int>(std::ceil(max.y * size.y))};
        Bitmap pixels = Bitmap::Blank({end.x - corner.x, end.y - corner.y});
        std::ranges::fill(pixels.pixels, 0xFFE0E020);
        return PagePainter::Patch{batch->page, size, corner, std::move(pixels)};
    };

    Scene scene;
    const auto turn = [&] { scene.degrees += 7.2f; };
    struct Step
    {
        const char* name;
        std::function<void()> change;
        // Demands that something was copied in this step. False demands nothing, so it also stands
        // for steps where copying is merely not expected.
        bool copies = false;
        // Has the badge's pixels replaced on its page while the scene stays as it was.
        bool repaints = false;
    };
    // The steps build on each other and cannot be reordered freely. Copying is expected at the
    // third turn in a row after the start, after a change under or over the rays, and after a new
    // window size. After a blink of the dot or a dialog it is expected at the first turn already.
    const std::vector<Step> steps = {
        {"the first frame", [] {}},
        {"the rays turn", turn},
        {"the rays turn again", turn},
        {"the rays turn once more", turn, true},
        {"the badge under them changes colour", [&] { scene.badge = Color(0.3f, 0.2f, 0.7f); }},
        {"the rays turn over it", turn},
        {"the rays turn over it again", turn},
        {"the rays turn over it once more", turn, true},
        {"the badge's picture is painted anew", [] {}, false, true},
        {"the rays turn over the new picture", turn},
        {"the rays turn over the new picture again", turn},
        {"the rays turn over the new picture once more", turn, true},
        {"the disc over them moves", [&] { scene.disc = {28, 22}; }},
        {"the rays turn behind it", turn},
        {"the rays turn behind it again", turn},
        {"the rays turn behind it once more", turn, true},
        {"a dot in a corner blinks", [&] { scene.dot = Color(0.2f, 0.9f, 0.4f); }},
        {"the rays turn after the blink", turn, true},
        {"the dot blinks back", [&] { scene.dot = Color::White(); }},
        {"the rays turn after it", turn, true},
        {"a dialog opens over them", [&] { scene.dialog = true; }},
        {"the rays turn under the dialog", turn, true},
        {"the dialog closes", [&] { scene.dialog = false; }, true},
        {"the rays turn after it", turn, true},
        {"the window grows", [&] { scene.size = {100, 120}; }},
        {"the rays turn in the new window", turn},
        {"the rays turn in the new window again", turn},
        {"the rays turn in the new window once more", turn, true},
    };
    Atlas plainAtlas;
    DrawList plainList{plainAtlas};
    SoftwareBackend plain(false);
    // The shown frame and the screen outlive the loop, because each step paints only its changes
    // onto the pixels left by the steps before. A missed area therefore stays wrong on the screen
    // and is found by the comparison.
    ShownFrame shown;
    Bitmap screen;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change();
        draw(list, scene);
        draw(plainList, scene);
        // Has to follow `draw`, which puts the pictures into the atlas. What it returns tells the
        // shown frame which parts of the pages have new pixels, a change that the quads alone do
        // not reveal.
        std::vector<RepaintedArea> repainted = painter.UpdatePages(atlas);
        if (step.repaints)
        {
            // The patch is worked out afresh for each atlas, since each side must be patched where
            // its own list says the badge lies. It comes after the ordinary update, so that the
            // badge's first pixels cannot land on top of it, and its areas join those already
            // reported.
            const PagePainter::Patch patch = repaintBadge(list, atlas);
            const std::vector<RepaintedArea> more = painter.UpdatePages(atlas, {patch});
            repainted.insert(repainted.end(), more.begin(), more.end());
            plain.UpdatePages(plainAtlas);
            const PagePainter::Patch plainPatch = repaintBadge(plainList, plainAtlas);
            plain.UpdatePages(plainAtlas, {plainPatch});
        }
        // Compares the new list with the last one and keeps the new one for the next step, so it
        // is to be called once a frame, before painting. An area whose intersection with another
        // is itself lies within that other, and this catches two equal areas as well.
        const std::vector<Rect> areas = shown.Update(list, {}, scene.size, repainted, true, &painter);
        // None lies within another, whose pixels it would paint again.
        for (std::size_t one = 0; one < areas.size(); ++one)
            for (std::size_t other = 0; other < areas.size(); ++other)
                EXPECT_TRUE(one == other || areas[one].Intersection(areas[other]) != areas[one]) << one << " " << other;
        // Makes the screen at the first step and again when the window grows. It is then blank, so
        // the areas of that step must bring back everything and not just what moved.
        if (screen.width != scene.size.x || screen.height != scene.size.y)
            screen = Bitmap::Blank(scene.size);
        // Pixels outside the areas are left from earlier steps, and the comparison that follows
        // looks at the whole screen, those included.
        painter.PaintAreas(list, screen, areas);

        EXPECT_TRUE(Differences(screen, plain.Paint(plainList, plainAtlas, scene.size)).empty());
        if (step.copies)
            EXPECT_GT(painter.CopiedAreas(), 0U);
    }
}

// Each round ends by filling the picture with white before its memory is given back. If the next
// round gets the same memory and `Blank` does not clear it, the count of zero pixels falls short.
TEST(BitmapTest, ABlankPictureIsClearAlsoInMemoryUsedBefore)
{
    // Small pictures come from memory that the allocator hands out again, large ones straight from the system.
    for (const Vector2Int size : {Vector2Int{7, 5}, Vector2Int{64, 64}, Vector2Int{1024, 1024}})
    {
        SCOPED_TRACE(size.x);
        for (int round = 0; round < 3; ++round)
        {
            Bitmap picture = Bitmap::Blank(size);
            ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(size.x) * size.y);
            // The count is signed, so it is compared with the signed size.
            EXPECT_EQ(std::ranges::count(picture.pixels, 0U), std::ssize(picture.pixels));
            std::ranges::fill(picture.pixels, 0xFFFFFFFF);
        }
    }
}

// One painter gets all patches of a frame in a single call, the other a call for each patch, and
// the screens must agree. Which of two patches on the same place wins is thus settled by the order
// of the calls.
TEST_F(SoftwareBackendTest, NewPicturesTakenTogetherShowWhatTakingThemOneByOneWould)
{
    // Enough pictures to be copied to their page and looked at on the workers, then pictures painted anew over them,
    // and again with one of them twice over in the same frame, which must be copied in their order.
    constexpr Vector2Int Phone = {540, 960};
    std::vector<Sprite> sprites;
    for (int at = 0; at < 30; ++at)
    {
        // The product outgrows 24 bits at the end: for 29 it is 0x1039A3D. The bit that spills
        // over falls into the alpha, which is 0xFF already, so the colour is 0xFF03993D and still
        // opaque.
        const auto colour = 0xFF000000 | static_cast<std::uint32_t>(at * 0x08F3A1);
        // The radius of the hole goes through 0, 4, 8, 12 and 16. With 0 the test holds everywhere
        // and the picture is opaque throughout.
        const float hole = static_cast<float>(at % 5) * 4;
        sprites.push_back(
            Shape(48 + at % 3, colour, [hole](float x, float y) { return x * x + y * y >= hole * hole; }));
    }
    const auto draw = [&](DrawList& on) {
        on.Begin(Phone.ToFloat());
        on.AddRect({0, 0, 540, 960}, {Color(0.2f, 0.3f, 0.6f)});
        for (int at = 0; at < static_cast<int>(sprites.size()); ++at)
        {
            // Six columns, 80 apart, and five rows, 150 apart: picture 29 lies in column 5 and row
            // 4, at (420, 640). The next picture, with the first following the last, overlaps it,
            // so every sprite is used at two sizes.
            const Rect place = {static_cast<float>(at % 6 * 80 + 20), static_cast<float>(at / 6 * 150 + 40), 70, 70};
            on.AddSprite(sprites[at], place);
            on.AddSprite(sprites[(at + 1) % sprites.size()], {place.x + 30, place.y + 50, 60, 60});
        }
    };
    // A picture over each sprite's place; with `twice`, the first is given again in another colour, and that must show.
    const auto repaints = [&](const DrawList& on, const Atlas& pages, bool twice) {
        std::vector<std::pair<int, std::uint32_t>> quads;
        // The backdrop is quad 0 and each round of `draw` adds two, so sprite 3 is quad 7. From
        // the second sprite on, the sum carries into the alpha, 0x81004283 for the first of them,
        // and the patches stay translucent.
        for (int at = 0; at < static_cast<int>(sprites.size()); ++at)
            quads.emplace_back(1 + 2 * at, 0x80FF4080U + static_cast<std::uint32_t>(at * 0x010203));
        // Added last and opaque, so the first sprite must end up in this colour and not in the one
        // given earlier in the same frame.
        if (twice)
            quads.emplace_back(1, 0xFF20E0E0U);
        std::vector<PagePainter::Patch> patches;
        for (const auto& [quad, colour] : quads)
        {
            const DrawList::Vertex& corner = on.Vertices()[on.Indices()[quad * 6]];
            const auto batch = std::ranges::find_if(on.Batches(), [&](const DrawList::Batch& one) {
                return one.firstIndex <= quad * 6 && quad * 6 < one.firstIndex + one.indexCount;
            });
            const Vector2Int size = pages.PageSize(batch->page);
            // Finds the low corner of the quad on its page. The patch is laid two texels further
            // in on both axes.
            Vector2 min = corner.uv;
            for (int index = quad * 6; index < quad * 6 + 6; ++index)
                min = Min(min, on.Vertices()[on.Indices()[index]].uv);
            Bitmap pixels = Bitmap::Blank({40, 40});
            std::ranges::fill(pixels.pixels, colour);
            patches.push_back({batch->page,
                               size,
                               {static_cast<int>(min.x * size.x) + 2, static_cast<int>(min.y * size.y) + 2},
                               std::move(pixels)});
        }
        return patches;
    };
    Atlas plainAtlas;
    DrawList plainList{plainAtlas};
    SoftwareBackend plain(false);
    ShownFrame shown;
    Bitmap screen = Bitmap::Blank(Phone);
    for (const int step : {0, 1, 2})
    {
        SCOPED_TRACE(step == 0 ? "the first frame" : step == 1 ? "painted anew" : "painted anew, one twice over");
        draw(list);
        draw(plainList);
        std::vector<RepaintedArea> repainted;
        if (step > 0)
        {
            repainted = painter.UpdatePages(atlas, repaints(list, atlas, step == 2));
            // The same patches in the same order, but each in a call of its own.
            for (const PagePainter::Patch& patch : repaints(plainList, plainAtlas, step == 2))
                plain.UpdatePages(plainAtlas, {patch});
        }
        else
        {
            repainted = painter.UpdatePages(atlas);
            // Takes the uploads out of the atlas by hand and passes each on as a patch, so that
            // even the first pictures reach the plain painter one at a time.
            for (const Atlas::Upload& upload : plainAtlas.TakeUploads())
            {
                plain.UpdatePages(plainAtlas,
                                  {{upload.page, plainAtlas.PageSize(upload.page), upload.corner, upload.Pixels()}});
            }
        }
        // The scene is the same in all three steps, so from the second on it is `repainted` that
        // brings the change to the shown frame's notice.
        painter.PaintAreas(list, screen, shown.Update(list, {}, Phone, repainted, true, &painter));
        EXPECT_TRUE(Differences(screen, plain.Paint(plainList, plainAtlas, Phone)).empty());
    }
}

// Runs two painters through the same steps with only the bands switched off in one. Both paint
// just what changed, so their areas, copies and kept screens go through the same history.
TEST_F(SoftwareBackendTest, AFramePaintedInBandsOfRowsShowsWhatPaintingItInOnePieceWould)
{
    // A screen the size of a phone's, whose areas are large enough for bands: pictures as tall as it and across many
    // rows of bands, a turned and a stretched one, veils, an added glow and a clipped picture, and rays that turn over
    // most of it, whose lowest triangles come to be copied from frame to frame.
    constexpr Vector2Int Phone = {540, 960};
    struct Scene
    {
        float degrees = 0;
        Color dot = Color::White();
        bool dialog = false;
    };
    const Sprite disc = Disc(0xFF3060C0);
    const Sprite rays = Rays();
    const Sprite panel = Shape(16, 0xFF40A060, [](float x, float y) { return x * x + y * y < 9 * 9 || y > 0; });
    const auto draw = [&](DrawList& on, const Scene& scene) {
        on.Begin(Phone.ToFloat());
        on.AddRect({0, 0, 540, 960}, {Color(0.9f, 0.5f, 0.2f)});
        on.AddSprite(panel, {20, 40, 500, 880});
        // Mirrored, from x = 530 back to x = 10.
        on.AddSprite(disc, {530, 100, -520, 700}, {Color(0.5f, 1, 0.5f)});
        on.AddRect({0, 300, 540, 333}, {Color(0, 0, 0, 0.4f)});
        AddTurned(on, Sprite::White(), {150, 500, 240, 170}, 23, {Color(0.2f, 0.8f, 0.2f, 0.9f)});
        // The clip holds for what is added until it is popped, so only this disc is cut, and the
        // rays after it are free again.
        on.PushClip({60, 130, 300, 410});
        on.AddSprite(disc, {0, 100, 420, 500});
        on.PopClip();
        // Reaches from x = -150 to x = 690, past both sides of the screen, so the quad is cut by
        // the edges as it turns.
        AddTurned(on, rays, {-150, 60, 840, 840}, scene.degrees, {Color(1, 0.9f, 0.5f)});
        on.AddSprite(disc, {170, 360, 200, 200}, {Color(1, 1, 1, 0.5f)});
        on.AddSprite(disc, {100, 0, 340, 960}, {Color::White(), BlendMode::Additive});
        on.AddSprite(panel, {7, 7, 9, 9}, {scene.dot});
        if (scene.dialog)
        {
            on.AddRect({0, 0, 540, 960}, {Color(0, 0, 0, 0.5f)});
            on.AddSprite(panel, {70, 200, 400, 560});
        }
    };
    Scene scene;
    const auto turn = [&] { scene.degrees += 7.2f; };
    struct Step
    {
        const char* name;
        std::function<void()> change;
        // Whether the painter must split this step into more than one band. The check goes both
        // ways, so a step marked false must be painted in one piece.
        bool inBands = true;
    };
    const std::vector<Step> steps = {
        {"the first frame", [] {}},
        {"the rays turn", turn},
        {"the rays turn again", turn},
        {"the rays turn once more", turn},
        {"a dot in a corner blinks, too small to share", [&] { scene.dot = Color(0.2f, 0.9f, 0.4f); }, false},
        {"a dialog opens over them", [&] { scene.dialog = true; }},
        {"the rays turn under the dialog", turn},
        {"the dialog closes", [&] { scene.dialog = false; }},
        {"the rays turn after it", turn},
    };
    Atlas wholeAtlas;
    DrawList wholeList{wholeAtlas};
    SoftwareBackend whole;
    // Built like the fixture's painter and then changed in this one respect, so that a difference
    // can be laid to the bands.
    whole.SetPaintsInBands(false);
    ShownFrame shown;
    ShownFrame wholeShown;
    Bitmap screen = Bitmap::Blank(Phone);
    Bitmap wholeScreen = Bitmap::Blank(Phone);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change();
        draw(list, scene);
        draw(wholeList, scene);
        // The inner call runs first, as an argument, so the pages are up to date before the areas
        // are worked out.
        const std::vector<Rect> areas = shown.Update(list, {}, Phone, painter.UpdatePages(atlas), true, &painter);
        painter.PaintAreas(list, screen, areas);
        whole.PaintAreas(wholeList, wholeScreen,
                         wholeShown.Update(wholeList, {}, Phone, whole.UpdatePages(wholeAtlas), true, &whole));

        // Equal screens would prove little if neither painter had used bands, so the number of
        // bands is checked on both sides.
        EXPECT_EQ(painter.LastBands() > 1, step.inBands) << painter.LastBands();
        EXPECT_EQ(whole.LastBands(), 1);
        EXPECT_TRUE(Differences(screen, wholeScreen).empty());
    }
    // Makes sure that areas were copied, so that the equal screens speak for copying together with
    // bands.
    EXPECT_GT(painter.CopiedAreas(), 0U);
}

}
}
