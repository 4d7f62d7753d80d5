/*
 * Shapes text with Pango at one fixed size and copies the outcome into plain data. The constructor
 * reads the tags and hands Pango the text with one set of attributes for each run. Callers may
 * then wrap or cut the layout as often as they like and ask for its size, before Result collects
 * glyphs, pictures, rules, links and character areas. Line heights and baselines are worked out
 * here, not taken from Pango. Byte offsets into the plain text tie Pango's output to the runs, so
 * text and runs must stay unchanged together.
 */
#include "engine/text/text_shaper.h"

#include "engine/render/emoji_picture.h"
#include "runtime/strings.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace Tumbletile
{

namespace
{

// In fractions of the font size. Lines keep the main font's height, since some fallback fonts are far taller.
constexpr float Ascent = 1;
constexpr float Descent = 0.25f;
// With its middle at 0.35, a picture reaches from -0.225 to 0.925 of the font size, inside the
// line's -0.25 to 1.
constexpr float PictureHeight = 1.15f;
constexpr float PictureCenter = 0.35f;
constexpr float RuleThickness = 0.07f;
constexpr float UnderlineBottom = -0.17f;
constexpr float StrikeBottom = 0.26f;
constexpr float BoldSwelling = 0.018f;

constexpr float Em = ShapedText::FontSize;

int ToPango(float pixels)
{
    constexpr float largest = 1e6f;
    // The limit keeps an endless width within an int: a million pixels is 1,024,000,000 Pango
    // units. Rounding up means that a width is not made narrower than asked.
    return Math::CeilToInt(Math::Clamp(pixels, -largest, largest) * PANGO_SCALE);
}

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

/// Without hinting or rounding, so that the result can be scaled.
PangoContext* SharedContext()
{
    // Made on first use and kept for the rest of the run, shared by all shapers.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const auto options = Own<cairo_font_options_destroy>(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

const char* FamiliesOf(TextFont font)
{
    if (font == TextFont::Monospace)
        return "Noto Sans Mono,Monospace";
    return font == TextFont::Body ? "Quicksand Medium,Noto Sans" : "Quicksand,Noto Sans";
}

Owned<PangoFontDescription> Describe(TextFont font)
{
    auto description = Own<pango_font_description_free>(pango_font_description_new());
    pango_font_description_set_family(description.get(), FamiliesOf(font));
    if (font == TextFont::Display)
        pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    // An absolute size does not depend on the screen's resolution, so the em is 64 units
    // everywhere.
    pango_font_description_set_absolute_size(description.get(), Em * PANGO_SCALE);
    return description;
}

RichText Read(std::string_view source, const TextStyle& style)
{
    RichText text = style.richText ? RichText::Parse(source, style.size) : RichText::Literal(source);
    // RunAt falls back on the last run, so there must be one even for an empty text.
    if (text.runs.empty())
        text.runs.emplace_back();
    for (RichText::Run& run : text.runs)
    {
        // The style can add a look to a run, but no tag can take the style's own away.
        run.bold |= style.bold;
        run.italic |= style.italic;
        run.underline |= style.underline;
    }
    return text;
}

Vector2 PictureSize(const Sprite& sprite, float scale)
{
    // The height is fixed and the width follows the picture's shape: art of 100 by 50 at scale 1
    // becomes 147.2 by 73.6.
    return sprite.Size() * (Em * scale * PictureHeight / sprite.Size().y);
}

void AddAttributes(PangoAttrList* list, const RichText::Run& run, TextFont font)
{
    auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = run.begin;
        attribute->end_index = run.end;
        // The list takes ownership of the attribute.
        pango_attr_list_insert(list, attribute);
    };
    if (run.scale != 1)
        add(pango_attr_size_new_absolute(ToPango(Em * run.scale)));
    if (run.bold)
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    // The body family is a medium cut, so bold body text changes to the display family as well as
    // to the bold weight.
    if (run.bold && font == TextFont::Body)
        add(pango_attr_family_new(FamiliesOf(TextFont::Display)));
    if (run.italic)
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (run.sprite)
    {
        // Keeps the picture's width free in the line, in place of a glyph for the placeholder.
        // Pango's y runs down, so the top is negative. StackLines takes the line's height from the
        // run's scale, not from here.
        const PangoRectangle room = {0, -ToPango(Em), ToPango(PictureSize(run.sprite, run.scale).x), ToPango(Em)};
        add(pango_attr_shape_new(&room, &room));
    }
}

const RichText::Run& RunAt(const RichText& text, int byte)
{
    // Finds the first run that ends after the byte: with runs 0 to 5 and 5 to 8, byte 5 belongs to
    // the second. The end of the text lies past them all and gets the last run.
    const auto run = std::ranges::upper_bound(text.runs, byte, {}, &RichText::Run::end);
    return run == text.runs.end() ? text.runs.back() : *run;
}

bool IsEmojiFont(PangoFont* font)
{
    const auto description = Own<pango_font_description_free>(pango_font_describe(font));
    return g_strcmp0(pango_font_description_get_family(description.get()), EmojiPicture::Family) == 0;
}

/// Where one line lies.
struct Line
{
    // Belongs to the layout and is good just until that is wrapped, cut or freed.
    PangoLayoutLine* source;
    float width;
    float baseline;
    float em;

    Rect Span(float left, float length) const
    {
        return {left, baseline - Descent * em, length, (Ascent + Descent) * em};
    }
};

std::vector<Line> StackLines(PangoLayout* layout, const RichText& text, float spacing)
{
    std::vector<Line> lines;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next)
    {
        auto* source = static_cast<PangoLayoutLine*>(item->data);
        // Starting from the run at the line's first byte gives an empty line a height too. After
        // that the largest run that overlaps the line sets it.
        float scale = RunAt(text, source->start_index).scale;
        for (const RichText::Run& run : text.runs)
        {
            if (run.end > source->start_index && run.begin < source->start_index + source->length)
                scale = std::max(scale, run.scale);
        }
        int width = 0;
        for (GSList* run = source->runs; run; run = run->next)
            width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);

        const float em = Em * scale;
        // The first line hangs from the top without spacing; later ones are a spaced step below.
        // At 64 units the first baseline is -64, and the second is -144 at spacing 1 or -160 at
        // 1.2.
        const float baseline =
            lines.empty() ? -Ascent * em : lines.back().baseline - (Descent * lines.back().em + Ascent * em) * spacing;
        lines.push_back({source, FromPango(width), baseline, em});
    }
    return lines;
}

Vector2 SizeOf(const std::vector<Line>& lines)
{
    // Needs at least one line, which Pango gives even for an empty text. Two lines of 64 with the
    // last baseline at -144 are 160 high.
    return {std::ranges::max(lines, {}, &Line::width).width, Descent * lines.back().em - lines.back().baseline};
}

/// Copies glyphs and their places out of Pango's lines.
class Collector
{
public:
    Collector(const RichText& text, const TextStyle& style, ShapedText& result)
        : _text(text), _style(style), _result(result)
    {
        // Maps each byte to its code point, with one entry more for the end. An "a" followed by a
        // two-byte letter gives 0, 1, 1 and then 2, so there are three character entries.
        int character = -1;
        for (const char byte : text.plain)
            _characterOfByte.push_back(Strings::StartsCharacter(byte) ? ++character : character);
        _characterOfByte.push_back(++character);
        _result.characters.resize(character + 1);
    }

    void AddLine(const Line& line)
    {
        // The size in the result must be set before any line is added, since short lines are
        // aligned within the widest.
        const float left = (_result.size.x - line.width) * Fraction(_style.align);
        _pen = left;
        for (GSList* run = line.source->runs; run; run = run->next)
            AddItem(line, *static_cast<PangoGlyphItem*>(run->data));

        const bool isRightToLeft = line.source->resolved_dir == PANGO_DIRECTION_RTL;
        const int end = CharacterAt(line.source->start_index + line.source->length);
        // Gives a caret place to the line break or the end of the text, neither of which has a
        // glyph. Where a line was merely wrapped, this is the next line's first character, and
        // that line overwrites it; hence lines must be added in order.
        _result.characters.at(end) = {line.Span(isRightToLeft ? left : _pen, 0), isRightToLeft};
    }

private:
    /// Glyphs that stand for some characters together.
    struct Cluster
    {
        std::span<const PangoGlyphInfo> glyphs;
        int begin;
        int end;
        float width;
    };

    int CharacterAt(int byte) const { return _characterOfByte.at(byte); }

    static std::vector<Cluster> ClustersOf(const PangoGlyphItem& item)
    {
        const PangoGlyphString& string = *item.glyphs;
        std::vector<Cluster> clusters;
        for (int first = 0, last = 0; first < string.num_glyphs; first = last)
        {
            int width = 0;
            // Neighbouring glyphs with the same byte offset make up one cluster.
            while (last < string.num_glyphs && string.log_clusters[last] == string.log_clusters[first])
                width += string.glyphs[last++].geometry.width;
            // Glyphs come from left to right, so in right-to-left text the next cluster of the
            // text lies before this one. With offsets 4, 2, 0 in an item of 6 bytes, the clusters
            // span 4 to 6, 2 to 4 and 0 to 2.
            const int follower = IsRightToLeft(item) ? first - 1 : last;
            const bool isLast = follower < 0 || follower == string.num_glyphs;
            clusters.push_back({{string.glyphs + first, string.glyphs + last},
                                item.item->offset + string.log_clusters[first],
                                item.item->offset + (isLast ? item.item->length : string.log_clusters[follower]),
                                FromPango(width)});
        }
        return clusters;
    }

    static bool IsRightToLeft(const PangoGlyphItem& item) { return item.item->analysis.level % 2 == 1; }

    void AddItem(const Line& line, const PangoGlyphItem& item)
    {
        PangoFont* source = item.item->analysis.font;
        // An own reference keeps the font alive in the result after the layout is gone.
        const std::shared_ptr<PangoFont> font =
            source ? Own<g_object_unref>(PANGO_FONT(g_object_ref(source))) : std::shared_ptr<PangoFont>();
        const bool isEmoji = font && IsEmojiFont(source);
        // The ellipsis stands at the place of hidden text. It must be drawn as a glyph even if
        // that text was a sprite or an emoji.
        const bool isEllipsis = item.item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS;
        for (const Cluster& cluster : ClustersOf(item))
        {
            const RichText::Run& run = RunAt(_text, cluster.begin);
            const std::string_view characters =
                std::string_view(_text.plain).substr(cluster.begin, cluster.end - cluster.begin);
            if (run.sprite && !isEllipsis)
                AddPicture(line, cluster, run.sprite, run.scale);
            else if (isEmoji && !isEllipsis && characters != " ")
                AddPicture(line, cluster, Sprite::Emoji(characters), run.scale);
            else if (font)
                AddGlyphs(line, cluster, font, run);
            AddMarks(line, cluster, run);
            AddCharacters(line, cluster, IsRightToLeft(item));
            // Moves on last, because the picture, glyphs, marks and characters above are all
            // placed from the cluster's left edge.
            _pen += cluster.width;
        }
    }

    Vector2 AnchorOf(const Line& line, const Cluster& cluster) const
    {
        return {_pen + cluster.width / 2, line.baseline};
    }

    void AddPicture(const Line& line, const Cluster& cluster, const Sprite& sprite, float scale)
    {
        const Vector2 anchor = AnchorOf(line, cluster);
        const Rect area = Rect::FromCenter(anchor + Vector2{0, PictureCenter * Em * scale}, PictureSize(sprite, scale));
        // White as its own colour keeps the text's colour off the picture, which still fades with
        // the text's alpha and takes the tint.
        _result.pictures.push_back({sprite, area, anchor, CharacterAt(cluster.begin), Color::White()});
    }

    void AddGlyphs(const Line& line, const Cluster& cluster, const std::shared_ptr<PangoFont>& font,
                   const RichText::Run& run)
    {
        // The display font is bold already, so the weight attribute adds nothing there. Swelling
        // makes the difference instead: 1.152 units at scale 1.
        const float swelling = run.bold && _style.font == TextFont::Display ? BoldSwelling * Em * run.scale : 0;
        float x = _pen;
        for (const PangoGlyphInfo& glyph : cluster.glyphs)
        {
            // Pango's offsets run down and the shaped text's y runs up, hence the minus.
            const Vector2 pen = {x + FromPango(glyph.geometry.x_offset),
                                 line.baseline - FromPango(glyph.geometry.y_offset)};
            // An empty glyph draws nothing, but its width still counts.
            if (glyph.glyph != PANGO_GLYPH_EMPTY)
                _result.glyphs.push_back(
                    {font, glyph.glyph, pen, AnchorOf(line, cluster), CharacterAt(cluster.begin), swelling, run.color});
            x += FromPango(glyph.geometry.width);
        }
    }

    void AddMarks(const Line& line, const Cluster& cluster, const RichText::Run& run)
    {
        // Rules are laid cluster by cluster, each with its character, so that they are revealed
        // and placed along with the letters.
        auto addRule = [&](float bottom) {
            const float em = Em * run.scale;
            const Rect area = {_pen, line.baseline + bottom * em, cluster.width, RuleThickness * em};
            _result.rules.push_back({{}, area, AnchorOf(line, cluster), CharacterAt(cluster.begin), run.color});
        };
        if (run.underline)
            addRule(UnderlineBottom);
        if (run.strikethrough)
            addRule(StrikeBottom);
        if (run.link)
            _result.links.push_back({*run.link, line.Span(_pen, cluster.width)});
    }

    void AddCharacters(const Line& line, const Cluster& cluster, bool isRightToLeft)
    {
        const int first = CharacterAt(cluster.begin);
        const int count = CharacterAt(cluster.end) - first;
        for (int index = 0; index < count; ++index)
        {
            // Characters that share a cluster split its width evenly: two in 30 units get 15 each,
            // the first on the right in right-to-left text. A cluster without characters skips the
            // loop, and with it the division.
            const float width = cluster.width / static_cast<float>(count);
            const auto place = static_cast<float>(isRightToLeft ? count - 1 - index : index);
            _result.characters.at(first + index) = {line.Span(_pen + place * width, width), isRightToLeft};
        }
    }

    const RichText& _text;
    const TextStyle& _style;
    ShapedText& _result;
    std::vector<int> _characterOfByte;
    float _pen = 0;
};

}

void TextShaper::StartLoadingFonts()
{
    // Builds the shared context ahead of the first text. Later calls find it made.
    SharedContext();
}

TextShaper::TextShaper(std::string_view text, const TextStyle& style)
    : _style(style), _text(Read(text, style)), _layout(Own<g_object_unref>(pango_layout_new(SharedContext())))
{
    const auto attributes = Own<pango_attr_list_unref>(pango_attr_list_new());
    // Without this, Pango may add hyphens where it breaks a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));

    // The font's "fi" loses its dot, and ligatures would be revealed and placed two letters at a time.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    if (style.letterSpacing != 0)
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(ToPango(style.letterSpacing * Em)));
    for (const RichText::Run& run : _text.runs)
        AddAttributes(attributes.get(), run, style.font);

    pango_layout_set_font_description(_layout.get(), Describe(style.font).get());
    pango_layout_set_attributes(_layout.get(), attributes.get());
    // The runs' offsets count bytes of this very string. It can be passed without a length since
    // reading it has replaced any NUL.
    pango_layout_set_text(_layout.get(), _text.plain.c_str(), -1);
}

void TextShaper::WrapWords(float width)
{
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD);
    // At least one pixel, because Pango reads a negative width as no wrapping at all. A word wider
    // than this sticks out and shows in Size, which is how the search for a scale notices it.
    pango_layout_set_width(_layout.get(), ToPango(std::max(width, 1.0f)));
}

void TextShaper::WrapAnywhere(float width)
{
    WrapWords(width);
    // Must follow WrapWords, which sets the mode back to whole words.
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
}

void TextShaper::CutShort(Vector2 room)
{
    constexpr int oneLineForEachParagraph = -1;
    WrapAnywhere(room.x);
    pango_layout_set_ellipsize(_layout.get(), PANGO_ELLIPSIZE_END);
    // A positive height limits the layout by its room, a negative one by lines for each paragraph.
    // Pango does not know the spacing used here, so the room is divided by it: 300 at a spacing of
    // 1.5 becomes 200.
    pango_layout_set_height(_layout.get(), _style.wrap ? ToPango(std::max(room.y / _style.lineSpacing, 0.0f))
                                                       : oneLineForEachParagraph);
}

Vector2 TextShaper::Size() const
{
    return SizeOf(StackLines(_layout.get(), _text, _style.lineSpacing));
}

ShapedText TextShaper::Result() const
{
    const std::vector<Line> lines = StackLines(_layout.get(), _text, _style.lineSpacing);
    ShapedText result;
    // Set before the collector runs, which aligns the lines by it.
    result.size = SizeOf(lines);
    result.lineCount = static_cast<int>(lines.size());
    result.isCutShort = pango_layout_is_ellipsized(_layout.get());

    Collector collector(_text, _style, result);
    for (const Line& line : lines)
        collector.AddLine(line);
    return result;
}

}
