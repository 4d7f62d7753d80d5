/*
 * Shows a text through a `TextLayout` that is built only when `Lines` is asked for it and is kept
 * until the text, the style or the box changes. Setters that can alter the shape of the text end
 * in `Reshape`, which drops that layout and tells the layout pass when the size may matter.
 * Setters of paint leave the layout alone, because paint is handed over anew at each draw.
 */
#include "engine/ui/label.h"

#include "engine/render/visible_change.h"
#include "engine/text/rich_text.h"
#include "engine/ui/fitters.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Ui
{

Label::Label(std::string text, const TextStyle& style, const TextPaint& paint) : _text(std::move(text)), _style(style)
{
    SetPaint(paint);
    SetRaycastTarget(false);
}

void Label::SetText(std::string text)
{
    if (!ChangeVisible(_text, std::move(text)))
        return;
    Reshape();
    OnTextChanged.Invoke();
}

std::string Label::PlainText() const
{
    return _style.richText ? RichText::Parse(_text).plain : _text;
}

void Label::SetStyle(const TextStyle& style)
{
    if (ChangeVisible(_style, style))
        Reshape();
}

float Label::FontSize() const
{
    return _style.minSize > 0 ? Lines().FontSize() : _style.size;
}

void Label::SetFontSize(float size)
{
    // The minimum must not exceed the size: with a minimum of 20, asking for 12 lowers both to 12.
    // A minimum of 0 stays 0, so auto-sizing stays off.
    SetAutoSize(std::min(_style.minSize, size), size);
}

void Label::SetAutoSize(float minSize, float maxSize)
{
    TextStyle style = _style;
    style.minSize = minSize;
    style.size = maxSize;
    SetStyle(style);
}

void Label::DisableAutoSize()
{
    SetAutoSize(0, _style.size);
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign)
{
    TextStyle style = _style;
    style.align = align;
    style.verticalAlign = verticalAlign;
    SetStyle(style);
}

TextPaint Label::GetPaint() const
{
    TextPaint paint = _paint;
    // The graphic holds the current colour, which `SetColor` can change without touching `_paint`.
    paint.color = GetColor();
    return paint;
}

void Label::SetPaint(const TextPaint& paint)
{
    ChangeVisible(_paint, paint);
    SetColor(paint.color);
}

void Label::SetOutline(float width, Color color)
{
    ChangeVisible(_paint.outlineWidth, width);
    ChangeVisible(_paint.outlineColor, color);
}

void Label::SetMaxVisibleCharacters(int count)
{
    ChangeVisible(_paint.visibleCharacters, count);
}

void Label::SetGlyphPlacer(GlyphPlacer placer)
{
    _placer = std::move(placer);
    World::MarkChanged();
}

float Label::PreferredWidth() const
{
    // Rounded up, so that a box of just this width never wraps the last word.
    return std::ceil(TextLayout::Measure(_text, _style).x);
}

float Label::PreferredHeight() const
{
    // A box without width yet is measured as one unbroken line, not wrapped to nothing.
    const float width = Transform().Width();
    return std::ceil(TextLayout::Measure(_text, _style, width > 0 ? width : Math::Infinity).y);
}

const TextLayout& Label::Lines() const
{
    const Rect box = Transform().LocalRect();
    // A moved edge is noticed here by comparing boxes, while a new text or style has already
    // emptied `_lines` in `Reshape`. A rebuild replaces the layout that earlier references point
    // to.
    if (!_lines || box != _linesBox)
    {
        _lines.emplace(_text, _style, box);
        _linesBox = box;
    }
    return *_lines;
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const
{
    return Lines().LinkAt(Transform().ScreenToLocal(screenPoint));
}

std::optional<Extent> Label::MeasureContent(Axis axis) const
{
    if (axis == Axis::Horizontal)
        return Extent{.preferred = PreferredWidth()};
    const float height = PreferredHeight();
    // A text 40 high at size 20 with a minimum of 10 reports a minimum height of 20.
    const bool shrinks = _style.minSize > 0 && _style.minSize < _style.size;
    return Extent{.min = shrinks ? height * _style.minSize / _style.size : height, .preferred = height};
}

void Label::Draw(DrawList& list, const Paint& inherited)
{
    if (_text.empty() || inherited.tint.a * Alpha() <= 0)
        return;
    // A placer can put letters anywhere, so the extent proves nothing then and the text is drawn
    // regardless.
    if (!_placer && !list.IsVisible(Lines().Extent().Expanded(_style.size)))
        return;
    TextPaint paint = GetPaint();
    paint.tint = paint.tint * inherited.tint;
    paint.grey = paint.grey || inherited.grey;
    Lines().Draw(list, paint, _placer);
}

void Label::CopyLookTo(SceneObject& target) const
{
    CopyGraphicTo(*target.Add<Label>(_text, _style, _paint));
}

void Label::Reshape()
{
    _lines.reset();
    // With both sizes given and no fitter, new text cannot move anything else, so the layout pass
    // is spared. The owner is tested first because `Transform` may need it.
    const bool hasFixedBox = Owner() && Transform().OwnSize(Axis::Horizontal) && Transform().OwnSize(Axis::Vertical);
    if (!hasFixedBox || Owner()->Get<ContentFitter>())
        MarkLayoutDirty();
}

}
