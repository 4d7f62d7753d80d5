#include "engine/render/atlas.h"
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Tumbletile
{
namespace
{

/// Two pictures on a screen of 100 x 100 pixels, a red one at (10, 10) and a blue one at (50, 50), 20 pixels wide,
/// and a plain square in the corner.
class FrameDamageTest : public testing::Test
{
protected:
    struct Frame
    {
        bool swapped = false;
        Color corner = Color::White();
        std::function<void(DrawList&)> extra;
    };

    void Draw(const Frame& frame)
    {
        list.Begin({100, 100});
        const Rect first = {10, 10, 20, 20};
        const Rect second = {50, 50, 20, 20};
        list.AddSprite(frame.swapped ? blue : red, frame.swapped ? second : first);
        list.AddSprite(frame.swapped ? red : blue, frame.swapped ? first : second);
        if (frame.extra)
            frame.extra(list);
        list.AddRect({0, 0, 5, 5}, {frame.corner});
    }

    /// Where the picture of those four corners lies on its page.
    RepaintedArea PageAreaOf(int firstVertex) const
    {
        Vector2 min = list.Vertices()[firstVertex].uv;
        Vector2 max = min;
        for (const DrawList::Vertex& corner : list.Vertices().subspan(firstVertex, 4))
            min = Min(min, corner.uv), max = Max(max, corner.uv);
        return {list.Batches()[0].page, Rect::FromMinMax(min, max)};
    }

    Atlas atlas;
    DrawList list{atlas};
    Sprite red = Sprite::FromBitmap({1, 1, {0xFFFF0000}});
    Sprite blue = Sprite::FromBitmap({1, 1, {0xFF0000FF}});
};

/// What the areas cover together.
Rect UnionOf(const std::vector<Rect>& areas)
{
    if (areas.empty())
        return {};
    Vector2 min = areas[0].Min();
    Vector2 max = areas[0].Max();
    for (const Rect area : areas)
        min = Min(min, area.Min()), max = Max(max, area.Max());
    return Rect::FromMinMax(min, max);
}

TEST_F(FrameDamageTest, CoversWhatCameWentOrChangedAndWhatChangedPlacesInTheOrder)
{
    struct Case
    {
        const char* name;
        Frame next;
        Rect changed;
    };
    const auto addSquare = [](DrawList& list) { list.AddRect({80, 5, 10, 10}, {Color::White()}); };
    const auto overRed = [](DrawList& list) { list.AddRect({20, 20, 20, 20}, {Color::White()}); };
    const auto underRed = [&](DrawList& list) {
        list.Begin({100, 100});
        list.AddRect({20, 20, 20, 20}, {Color::White()});
        list.AddSprite(red, {10, 10, 20, 20});
        list.AddSprite(blue, {50, 50, 20, 20});
    };
    const std::vector<Case> cases = {
        {"the same", {}, {}},
        {"a picture added", {false, Color::White(), addSquare}, {80, 5, 10, 10}},
        {"a tint", {false, Color::Red(), {}}, {0, 0, 5, 5}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Draw({});
        DrawnFrame before;
        before.Assign(list);
        Draw(test.next);
        EXPECT_EQ(UnionOf(ChangedAreas(before, list, {})), test.changed);

        before.Assign(list);
        Draw({});
        EXPECT_EQ(UnionOf(ChangedAreas(before, list, {})), test.changed) << "and back";
    }

    // Two that lie apart and trade places in the order paint alike; one of them counts as changed.
    Draw({});
    DrawnFrame apart;
    apart.Assign(list);
    Draw({true, Color::White(), {}});
    const Rect traded = UnionOf(ChangedAreas(apart, list, {}));
    EXPECT_TRUE(traded == (Rect{10, 10, 20, 20}) || traded == (Rect{50, 50, 20, 20}));

    // A square that goes from over a picture to under it changes where they overlap.
    Draw({false, Color::White(), overRed});
    DrawnFrame before;
    before.Assign(list);
    underRed(list);
    list.AddRect({0, 0, 5, 5}, {Color::White()});
    const Rect changed = UnionOf(ChangedAreas(before, list, {}));
    EXPECT_TRUE(changed.Intersection({20, 20, 10, 10}) == (Rect{20, 20, 10, 10})) << "the overlap";
}

TEST_F(FrameDamageTest, ChangesApartKeepAreasOfTheirOwn)
{
    // Sparkles over a board: small squares that come, go and move, each far from the others.
    const auto sparkles = [](float offset, int count) {
        return [=](DrawList& list) {
            for (int index = 0; index < count; ++index)
                list.AddRect(
                    {offset + 30.0f * static_cast<float>(index % 3), 40.0f * static_cast<float>(index / 3), 3, 3},
                    {Color::White()});
        };
    };
    struct Case
    {
        const char* name;
        Frame before;
        Frame after;
        std::size_t areas;
    };
    const std::vector<Case> cases = {
        {"one that comes in the middle of the list", {}, {false, Color::White(), sparkles(2, 1)}, 1},
        {"a tint and one that comes", {}, {false, Color::Red(), sparkles(60, 1)}, 2},
        {"three that move", {false, Color::White(), sparkles(2, 3)}, {false, Color::White(), sparkles(3, 3)}, 3},
        {"one of four that goes", {false, Color::White(), sparkles(2, 4)}, {false, Color::White(), sparkles(2, 3)}, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Draw(test.before);
        DrawnFrame before;
        before.Assign(list);
        Draw(test.after);
        const std::vector<Rect> areas = ChangedAreas(before, list, {});
        EXPECT_EQ(areas.size(), test.areas);
        for (const Rect area : areas)
            EXPECT_LE(area.width * area.height, 5 * 5) << area.x << " " << area.y;
    }

    // However many there are, the rectangles are few and hold them all.
    Draw({false, Color::White(), sparkles(2, 9)});
    DrawnFrame before;
    before.Assign(list);
    Draw({false, Color::White(), sparkles(4, 9)});
    const std::vector<Rect> areas = ChangedAreas(before, list, {});
    EXPECT_LE(areas.size(), MaxChangedAreas);
    EXPECT_EQ(UnionOf(areas), (Rect{2, 0, 65, 83}));
}

TEST_F(FrameDamageTest, CoversWhatShowsARepaintedPartOfAPage)
{
    Draw({});
    DrawnFrame before;
    before.Assign(list);
    Draw({});

    const RepaintedArea underRed = PageAreaOf(0);
    const RepaintedArea underBlue = PageAreaOf(4);
    EXPECT_EQ(UnionOf(ChangedAreas(before, list, std::vector{underRed})), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(UnionOf(ChangedAreas(before, list, std::vector{underBlue})), (Rect{50, 50, 20, 20}));
    const RepaintedArea otherPage = {underRed.page + 1, underRed.uv};
    EXPECT_TRUE(ChangedAreas(before, list, std::vector{otherPage}).empty());
}

/// Fits a map of either kind to frames of a million pixels, then fewer, then far fewer.
template <class Map>
void ExpectsItsMemoryKeptAndGivenUp(void (*fit)(Map&, std::size_t), bool clears)
{
    const auto clear = [&](const Map& map) { return !clears || std::ranges::count(map, -1) == std::ssize(map); };
    Map map;
    fit(map, 1'000'000);
    EXPECT_EQ(map.size(), 1'000'000U);
    std::ranges::fill(map, 7);
    const int* large = map.data();

    fit(map, 600'000);
    EXPECT_EQ(map.data(), large);
    EXPECT_EQ(map.size(), 600'000U);
    EXPECT_TRUE(clear(map));

    fit(map, 1000);
    EXPECT_LT(map.capacity(), 1'000'000U);
    EXPECT_EQ(map.size(), 1000U);
    EXPECT_TRUE(clear(map));
}

TEST(PixelMapTest, KeepsItsMemoryForFramesAlikeAndGivesUpALargeFramesForFarSmallerOnes)
{
    ExpectsItsMemoryKeptAndGivenUp(ClearPixelMap, true);
    // A map whose bands set their own rows, on the same terms.
    ExpectsItsMemoryKeptAndGivenUp(FitPixelMap, false);
}

TEST(RunRoomTest, KeepsItsMemoryForFramesAlikeAndGivesUpALargeFramesForFarSmallerOnes)
{
    std::vector<std::array<int, 3>> room(500'000, {1, 2, 3});
    const auto* large = room.data();

    FitRunRoom(room, 200'000);
    EXPECT_EQ(room.data(), large);

    // The largest frame of a game no longer holds its megabytes once the frames need a fraction of them.
    FitRunRoom(room, 1000);
    EXPECT_LT(room.capacity(), 500'000U);
    EXPECT_GE(room.capacity(), 1000U);
    EXPECT_EQ(room.size(), 1000U);
    EXPECT_EQ(room.back(), (std::array{1, 2, 3}));

    // Its least is kept, so that the frames' growing does not go through small blocks that leave holes in the heap.
    const std::size_t least = room.capacity();
    FitRunRoom(room, 10);
    EXPECT_EQ(room.capacity(), least);
}

}
}
