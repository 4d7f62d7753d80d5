/*
 * Finds the scale and line breaks at which a text fits its box, then answers questions and draws
 * by mapping the shaped text into that box. The constructor gets both from Fit, which first shapes
 * the text without wrapping, cached for every box size alike. A second shaping, cached by the room
 * as well, happens just when the text has to wrap or be cut. Shape, scale and origin stay fixed
 * after that, and ToBox applies them to areas. Drawing without a placer keeps its pieces for the
 * next time.
 */
#include "engine/text/text_layout.h"

#include "engine/render/recent_cache.h"
#include "engine/text/cache_key.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_shaper.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr std::size_t CachedTexts = 512;
// Six halvings narrow the range to a 64th of its width: 0.5 to 1 ends less than 0.01 wide.
constexpr int SizeSearchSteps = 6;
constexpr float SmallestSize = 0.001f;

/// Lets a text fit a box that was made from its own measure, despite rounding.
constexpr float Slack = 1.001f;

/// A shaped text and the scale that it is shown at.
struct Fitted
{
    std::shared_ptr<const ShapedText> shaped;
    float scale;
};

bool Fits(Vector2 size, Vector2 room)
{
    return size.x <= room.x * Slack && size.y <= room.y * Slack;
}

// A style field that changes the shape or the scale must be in the key, or texts would share wrong
// results. The vertical alignment is left out because it moves nothing but the origin.
std::string KeyOf(std::string_view text, const TextStyle& style, Vector2 room)
{
    return CacheKey(style.size, style.minSize, style.font, style.align, style.wrap, style.overflow, style.bold,
                    style.italic, style.underline, style.richText, style.lineSpacing, style.letterSpacing, room.x,
                    room.y)
        .append(text);
}

/// With no lines broken but where the text says so.
std::shared_ptr<const ShapedText> Unwrapped(std::string_view text, const TextStyle& style)
{
    static RecentCache<std::shared_ptr<const ShapedText>> cache(CachedTexts);
    return cache.Get(KeyOf(text, style, {}),
                     [&] { return std::make_shared<const ShapedText>(TextShaper(text, style).Result()); });
}

/// The largest scale in the range at which the wrapped text fits, or else the smallest.
float SearchScale(TextShaper& shaper, Vector2 room, float smallest, float largest)
{
    // Shaped units are the box's divided by the scale: 320 wide at 0.5 wraps at 640. The shaper is
    // left wrapped for the last scale tried, so the caller must wrap again for the one returned.
    auto fitsAt = [&](float scale) {
        shaper.WrapWords(room.x * Slack / scale);
        return Fits(shaper.Size() * scale, room);
    };
    if (smallest >= largest || fitsAt(largest))
        return largest;
    for (int step = 0; step < SizeSearchSteps; ++step)
    {
        // The upper end is known not to fit. The lower end is the last scale that did, or the
        // bound passed in.
        const float middle = (smallest + largest) / 2;
        (fitsAt(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

Fitted Fit(std::string_view text, const TextStyle& style, Vector2 room)
{
    const float largest = std::max(style.size, SmallestSize) / ShapedText::FontSize;
    // A minimum size above zero turns on shrinking. Capping it at the largest scale keeps the
    // range from turning inside out.
    const float smallest = style.minSize > 0 ? std::min(style.minSize / ShapedText::FontSize, largest) : largest;
    const std::shared_ptr<const ShapedText> unwrapped = Unwrapped(text, style);
    const Vector2 ratio = room / Max(unwrapped->size, Vector2::One());
    const float unwrappedScale = Math::Clamp(std::min(ratio.x, ratio.y), smallest, largest);

    // Wrapping helps just where the width is the tighter limit. With sizes 32 to 64, a text of
    // 1000 by 80 in a room of 400 by 100 has ratios 0.4 and 1.25; the height would allow scale 1,
    // so it wraps.
    const bool wraps = style.wrap && room.x > 0 && ratio.x * Slack < Math::Clamp(ratio.y, smallest, largest);
    const bool cuts = style.overflow == TextOverflow::Ellipsis && !Fits(unwrapped->size * unwrappedScale, room);
    if (!wraps && !cuts)
        return {unwrapped, unwrappedScale};

    static RecentCache<Fitted> cache(CachedTexts);
    return cache.Get(KeyOf(text, style, room), [&] {
        TextShaper shaper(text, style);
        const float scale = wraps ? SearchScale(shaper, room, unwrappedScale, largest) : unwrappedScale;
        // The search breaks between words alone, so a long word makes the text smaller before it
        // is broken. Breaks inside words are allowed here, once the scale is settled.
        if (wraps)
            shaper.WrapAnywhere(room.x * Slack / scale);
        // Asked again, since wrapping may have made room for all of it.
        if (cuts && !Fits(shaper.Size() * scale, room))
            shaper.CutShort(room * Slack / scale);
        return Fitted{std::make_shared<const ShapedText>(shaper.Result()), scale};
    });
}

}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) : _box(box)
{
    Fitted fitted = Fit(text, style, box.Size());
    _shaped = std::move(fitted.shaped);
    _scale = fitted.scale;

    const Vector2 size = _shaped->size * _scale;
    const Vector2 alignment = {Fraction(style.align), Fraction(style.verticalAlign)};
    // The spare room is shared out by the alignment: a text 60 wide in a box of 100 starts 20 in
    // at a fraction of 0.5. A text larger than the box gives negative room and sticks out. The
    // height is added because the origin is the top.
    _origin = box.Min() + (box.Size() - size) * alignment + Vector2{0, size.y};
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth)
{
    TextStyle fullSize = style;
    fullSize.minSize = 0;
    fullSize.overflow = TextOverflow::Overflow;
    const Fitted fitted = Fit(text, fullSize, {maxWidth, Math::Infinity});
    return fitted.shaped->size * fitted.scale;
}

float TextLayout::FontSize() const
{
    return _scale * ShapedText::FontSize;
}

int TextLayout::LineCount() const
{
    return _shaped->lineCount;
}

Rect TextLayout::Extent() const
{
    return ToBox({0, -_shaped->size.y, _shaped->size.x, _shaped->size.y});
}

bool TextLayout::Overflows() const
{
    return _shaped->isCutShort || !Fits(Extent().Size(), _box.Size());
}

int TextLayout::CharacterCount() const
{
    return static_cast<int>(_shaped->characters.size()) - 1;
}

Rect TextLayout::CharacterRect(int character) const
{
    return ToBox(_shaped->characters.at(character).area);
}

Rect TextLayout::CaretRect(int character) const
{
    // The entry after the last character is valid here, and positions outside the text are pulled
    // to its ends.
    const ShapedText::Character& after = _shaped->characters.at(std::clamp(character, 0, CharacterCount()));
    const Rect area = ToBox(after.area);
    return {after.isRightToLeft ? area.XMax() : area.x, area.y, 0, area.height};
}

int TextLayout::CaretAt(Vector2 point) const
{
    // The nearest line wins, however far along it the point is.
    auto distanceTo = [&](int character) {
        const Rect caret = CaretRect(character);
        return std::pair(Math::Abs(point.y - Math::Clamp(point.y, caret.y, caret.YMax())),
                         Math::Abs(point.x - caret.x));
    };
    int nearest = 0;
    for (int character = 1; character <= CharacterCount(); ++character)
    {
        // Pairs compare their first part first, so the distance in x decides just between carets
        // equally far in y. On a tie the earlier one stays.
        if (distanceTo(character) < distanceTo(nearest))
            nearest = character;
    }
    return nearest;
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const
{
    for (const ShapedText::Link& link : _shaped->links)
    {
        if (ToBox(link.area).Contains(point))
            return link.id;
    }
    return std::nullopt;
}

/// The pieces of the text as a paint lays them out. Copies of a layout share them until one is painted otherwise.
struct TextLayout::Painted
{
    TextPaint paint;
    std::vector<TextPiece> pieces;
};

void TextLayout::Draw(DrawList& list, const TextPaint& paint, const GlyphPlacer& placer) const
{
    // A placer may move letters out of the extent, so neither the visibility test nor the kept
    // pieces apply.
    if (placer)
        return TextPainter(paint, _origin, _scale).DrawPlaced(list, placer, *_shaped);
    if (!list.IsVisible(Extent().Expanded(FontSize())))
        return;
    // The paint is all that can make the pieces stale. A new object is made, not the old one
    // changed, since copies of the layout may still hold it.
    if (!_painted || _painted->paint != paint)
        _painted = std::make_shared<const Painted>(paint, TextPainter(paint, _origin, _scale).Pieces(*_shaped));
    for (const TextPiece& piece : _painted->pieces)
    {
        // The rules under and through the letters, the pieces without a picture, keep at least a screen pixel's
        // height: thinner, they would fall between the rows of pixels and not show at all.
        Rect area = piece.area;
        const float pixels = piece.sprite ? 1 : list.ToScreen(area).height;
        if (pixels > 0 && pixels < 1)
            area = Rect::FromCenter(area.Center(), {area.width, area.height / pixels});
        list.AddSprite(piece.sprite, area, piece.paint);
    }
}

Rect TextLayout::ToBox(Rect shaped) const
{
    return Rect::FromMinMax(_origin + shaped.Min() * _scale, _origin + shaped.Max() * _scale);
}

}
