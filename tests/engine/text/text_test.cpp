/*
 * Checks how marked-up text is parsed into plain text and styled runs, how a layout fits it into a
 * box, and what is drawn from it. Layouts are asked for lines, extents, links and carets directly;
 * drawing goes through a DrawList over an Atlas, where four vertices make one quad, so the tests
 * count quads or measure their corners. Begin starts the list afresh and comes before each
 * drawing.
 */
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tumbletile
{
namespace
{

constexpr std::string_view Sentence = "Put the tiles back and keep playing";

TEST(RichTextTest, MalformedTagsShowAsText)
{
    // A tag counts only if its name and value are understood; otherwise it stays in the text
    // letter by letter, and so does a closing tag with nothing to close. A sprite becomes the
    // single character U+FFFC, a broken byte U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><br><I>b", "a\nb"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nope>a</color>", "<color=nope>a</color>"},
        {"<size=big><size=nan><b=1><>", "<size=big><size=nan><b=1><>"},
        {"a</b><b", "a</b><b"},
        {"<sprite=../../x><sprite name=\"coin\">", "<sprite=../../x>\uFFFC"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::Parse(text).plain, plain);
}

TEST(RichTextTest, TagsNestAndMayCloseOutOfOrder)
{
    // With a base size of 40, size 80 is a scale of 2. The first closing color ends the blue and
    // uncovers the red, the second leaves none. 50% is taken of the base, not of the 80 around it,
    // so c has 0.5.
    const RichText text = RichText::Parse("<color=red><b><#00F><size=80>a</color>b</color><size=50%>c</b>d", 40);
    ASSERT_EQ(text.runs.size(), 4u);
    EXPECT_EQ(text.runs[0].color, Color::Blue());
    EXPECT_EQ(text.runs[1].color, Color::Red());
    EXPECT_EQ(text.runs[1].scale, 2);
    EXPECT_FALSE(text.runs[2].color);
    EXPECT_EQ(text.runs[2].scale, 0.5f);
    EXPECT_TRUE(text.runs[2].bold);
    EXPECT_FALSE(text.runs[3].bold);
}

TEST(TextLayoutTest, FitsABoxOfItsOwnMeasure)
{
    for (const float width : {Math::Infinity, 333.0f, 150.0f})
    {
        const TextStyle style = {.size = 37, .minSize = 10};
        const Vector2 size = TextLayout::Measure(Sentence, style, width);
        // The box is exactly the measured size, so the slightest disagreement between measuring
        // and laying out would shrink the font or add a line.
        const TextLayout layout(Sentence, style, Rect::FromCenter({}, size));
        EXPECT_LE(size.x, width);
        EXPECT_NEAR(layout.FontSize(), 37, 0.01f);
        EXPECT_EQ(layout.LineCount() > 1, width < 400);
        EXPECT_FALSE(layout.Overflows());
    }
}

TEST(TextLayoutTest, ShrinksBeforeItBreaksAWordAndCutsShortLast)
{
    // A single word has no place to wrap, so the font goes down from 60 until the word is about
    // 200 wide.
    const TextLayout word("Congratulations", {.size = 60, .minSize = 10}, {0, 0, 200, 500});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Extent().width, 200, 5);

    const TextLayout wrapped(Sentence, {.size = 60, .minSize = 10}, {0, 0, 300, 80});
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_FALSE(wrapped.Overflows());

    // With a minimum of 50 the font cannot shrink enough for two lines in a height of 80, so one
    // line is kept and cut.
    const TextLayout cut(Sentence, {.size = 60, .minSize = 50, .overflow = TextOverflow::Ellipsis}, {0, 0, 300, 80});
    EXPECT_EQ(cut.FontSize(), 50);
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_LE(cut.Extent().width, 301);
    EXPECT_TRUE(cut.Overflows());
}

TEST(TextLayoutTest, FindsLinksAndCarets)
{
    const TextStyle style = {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    const TextLayout layout("Léelos:\n<link=\"terms\">términos</link>", style, {10, 20, 400, 300});
    // 8 characters up to and with the line break, then 8 in the link: 9 lies inside it, 2 does
    // not. The y axis points up, so the top right corner is (410, 320).
    EXPECT_EQ(layout.CharacterCount(), 16);
    EXPECT_NEAR(Distance(layout.Extent().Max(), {410, 320}), 0, 0.01f);
    EXPECT_EQ(layout.LinkAt(layout.CharacterRect(9).Center()), "terms");
    EXPECT_FALSE(layout.LinkAt(layout.CharacterRect(2).Center()));
    for (int caret = 0; caret <= 16; ++caret)
        EXPECT_EQ(layout.CaretAt(layout.CaretRect(caret).Center()), caret);

    const TextLayout empty("", style, {10, 20, 400, 300});
    // Even without text there is a caret: no width, at the right edge, one line of 45 below the
    // top at 320.
    EXPECT_EQ(empty.CaretRect(0), (Rect{410, 275, 0, 45}));

    const TextLayout hebrew("שלום", style, {0, 0, 400, 300});
    EXPECT_GT(hebrew.CaretRect(0).x, hebrew.CaretRect(4).x);
}

TEST(TextLayoutTest, AnUnderlineKeepsAtLeastAPixelOnTheScreen)
{
    Atlas atlas;
    DrawList list(atlas);
    // The height of the thinnest piece drawn: the rule, on a screen pixel for each unit.
    auto thinnest = [&](float size) {
        const TextLayout layout("<u>terms</u>", {.size = size}, {0, 0, 400, 400});
        list.Begin({400, 400});
        layout.Draw(list, {});
        float height = 1e6f;
        const auto vertices = list.Vertices();
        for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4)
        {
            const auto [low, high] = std::ranges::minmax(
                vertices.subspan(quad, 4), {}, [](const DrawList::Vertex& vertex) { return vertex.position.y; });
            height = std::min(height, high.position.y - low.position.y);
        }
        return height;
    };
    EXPECT_NEAR(thinnest(8), 1, 0.01f);
    // Where it is a pixel or more, it keeps its own thickness.
    EXPECT_NEAR(thinnest(40), thinnest(80) / 2, 0.01f);
    EXPECT_GT(thinnest(40), 1);
}

TEST(TextLayoutTest, RevealsAndPlacesLetterByLetter)
{
    const TextLayout layout("fi<sprite=coin>🍎", {}, {0, 0, 400, 400});
    Atlas atlas;
    DrawList list(atlas);
    auto quadsOf = [&](const TextPaint& paint) {
        list.Begin({400, 400});
        layout.Draw(list, paint);
        return list.Vertices().size() / 4;
    };
    // The two letters are drawn twice, outline and fill, the sprite and the emoji once: 2 * 2 + 2
    // = 6.
    EXPECT_EQ(quadsOf({.outlineWidth = 0.1f}), 6u);
    EXPECT_EQ(quadsOf({.visibleCharacters = 3}), 3u);
    EXPECT_EQ(quadsOf({.visibleCharacters = 1}), 1u);

    // Reads what the last quadsOf call left in the list, the first letter alone, so it must come
    // before the next Begin.
    const Vector2 resting = list.Vertices()[0].position;
    list.Begin({400, 400});
    layout.Draw(list, {}, [](int character, Vector2) { return GlyphPose{.offset = {0, character == 0 ? 30.0f : 0}}; });
    EXPECT_NEAR(Distance(list.Vertices()[0].position, resting + Vector2{0, 30}), 0, 0.01f);
}

}
}
