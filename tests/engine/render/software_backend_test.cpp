#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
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
    Bitmap bitmap = Bitmap::Blank({side, side});
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            if (inside(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f))
                bitmap.pixels[y * side + x] = colour;
        }
    }
    return Sprite::FromBitmap(std::move(bitmap));
}

Sprite Disc(std::uint32_t colour)
{
    return Shape(64, colour, [](float x, float y) { return x * x + y * y < 30 * 30; });
}

/// Eight rays in a circle, which look alike after an eighth of a turn.
Sprite Rays()
{
    return Shape(64, 0xC0FFE080, [](float x, float y) {
        const float turn = std::atan2(y, x) / (2 * std::numbers::pi_v<float>)*8;
        return x * x + y * y < 31 * 31 && turn - std::floor(turn) < 0.4f;
    });
}

/// Draws the sprite over `area`, turned about its middle.
void AddTurned(DrawList& list, const Sprite& sprite, Rect area, float degrees, const Paint& paint = {})
{
    const Vector3 middle = {area.Center().x, area.Center().y, 0};
    list.SetTransform(Matrix::Compose(middle, Quaternion::Euler(0, 0, degrees), Vector3::One()));
    list.AddSprite(sprite, {-area.width / 2, -area.height / 2, area.width, area.height}, paint);
    list.SetTransform(Matrix::Identity());
}

class SoftwareBackendTest : public testing::Test
{
protected:
    SoftwareBackendTest() { list.Begin(ScreenSize.ToFloat()); }

    /// What a frame would show, painted in pieces too small to look for what hides what.
    Bitmap PaintedInPieces()
    {
        Bitmap target = Bitmap::Blank(ScreenSize);
        for (int y = 0; y < ScreenSize.y; y += 10)
        {
            for (int x = 0; x < ScreenSize.x; x += 10)
                painter.PaintArea(list, target, {static_cast<float>(x), static_cast<float>(y), 10, 10});
        }
        return target;
    }

    Atlas atlas;
    DrawList list{atlas};
    SoftwareBackend painter;
};

/// Where the two differ, in pixels y up.
std::vector<Vector2Int> Differences(const Bitmap& one, const Bitmap& other)
{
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

bool Holds(const std::vector<Rect>& areas, Vector2Int pixel)
{
    return std::ranges::any_of(areas, [&](Rect area) {
        return area.Contains({static_cast<float>(pixel.x) + 0.5f, static_cast<float>(pixel.y) + 0.5f});
    });
}

TEST_F(SoftwareBackendTest, PaintsWhatAnOpaquePictureHidesAsIfItPaintedAllUnderIt)
{
    // Layers that hide, and layers over them that do not: a mirrored, a stretched and a turned disc, a veil, a
    // translucent disc and a disc added to what lies under it.
    const Sprite disc = Disc(0xFF3060C0);
    list.AddRect({0, 0, 100, 100}, {Color(0.9f, 0.5f, 0.2f)});
    list.AddSprite(Rays(), {0, 0, 100, 100});
    list.AddSprite(disc, {90, 5, -80, 60});
    list.AddRect({0, 40, 100, 20}, {Color(0, 0, 0, 0.4f)});
    list.AddSprite(disc, {20, 30, 60, 65}, {Color(0.5f, 1, 0.5f)});
    AddTurned(list, Sprite::White(), {30, 30, 40, 40}, 30, {Color(0.2f, 0.8f, 0.2f)});
    list.AddSprite(disc, {40, 0, 50, 50}, {Color(1, 1, 1, 0.5f)});
    list.AddSprite(disc, {0, 50, 50, 50}, {Color::White(), BlendMode::Additive});
    const Bitmap whole = painter.Paint(list, atlas, ScreenSize);

    EXPECT_TRUE(Differences(whole, PaintedInPieces()).empty());
}

TEST_F(SoftwareBackendTest, APictureTurningBehindADiscChangesTheRingRoundIt)
{
    struct Case
    {
        const char* name;
        Paint disc;
        bool discOver;
        bool middleChanges;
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
        const Bitmap before = draw(0);
        DrawnFrame shown;
        shown.Assign(list);
        const Bitmap after = draw(10);

        const std::vector<Rect> areas = ChangedAreas(shown, list, {}, &painter);
        EXPECT_LE(areas.size(), MaxChangedAreas + MaxCutAreas);
        const std::vector<Vector2Int> differences = Differences(before, after);
        ASSERT_FALSE(differences.empty());
        for (const Vector2Int pixel : differences)
            ASSERT_TRUE(Holds(areas, pixel)) << pixel.x << " " << pixel.y << " changed outside the areas";
        EXPECT_EQ(Holds(areas, {50, 50}), test.middleChanges);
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

}
}
