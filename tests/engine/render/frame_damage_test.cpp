#include "engine/render/atlas.h"
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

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

TEST_F(FrameDamageTest, CoversWhatCameWentOrChangedAndWhatChangedPlacesInTheOrder)
{
    struct Case
    {
        const char* name;
        Frame next;
        Rect changed;
    };
    const auto addSquare = [](DrawList& list) { list.AddRect({80, 5, 10, 10}, {Color::White()}); };
    const std::vector<Case> cases = {
        {"the same", {}, {}},
        {"a picture added", {false, Color::White(), addSquare}, {80, 5, 10, 10}},
        {"a tint", {false, Color::Red(), {}}, {0, 0, 5, 5}},
        {"two that trade places in the order", {true, Color::White(), {}}, {10, 10, 60, 60}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Draw({});
        DrawnFrame before;
        before.Assign(list);
        Draw(test.next);
        EXPECT_EQ(ChangedArea(before, list, {}), test.changed);

        before.Assign(list);
        Draw({});
        EXPECT_EQ(ChangedArea(before, list, {}), test.changed) << "and back";
    }
}

TEST_F(FrameDamageTest, CoversWhatShowsARepaintedPartOfAPage)
{
    Draw({});
    DrawnFrame before;
    before.Assign(list);
    Draw({});

    const RepaintedArea underRed = PageAreaOf(0);
    const RepaintedArea underBlue = PageAreaOf(4);
    EXPECT_EQ(ChangedArea(before, list, std::vector{underRed}), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(ChangedArea(before, list, std::vector{underBlue}), (Rect{50, 50, 20, 20}));
    const RepaintedArea otherPage = {underRed.page + 1, underRed.uv};
    EXPECT_EQ(ChangedArea(before, list, std::vector{otherPage}), Rect{});
}

}
}
