/*
 * Edits UTF-8 text at a caret that is counted in characters and turned into bytes for each edit.
 * While focused, the update hands keystrokes to `Handle`; typed and pasted text is filtered by
 * `Insert`, and edits at the caret pass through `Replace` to `SetText`, which applies the limit,
 * updates the label and reports a change. After the keystrokes the caret is drawn and the text
 * slid to keep it in view.
 */
#include "engine/ui/text_input.h"

#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tumbletile::Ui
{
namespace
{

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

/// Where a character starts in UTF-8, or the end of the text.
std::size_t ByteOffset(std::string_view text, int character)
{
    std::size_t offset = 0;
    // Only bytes that start a character count down, so continuation bytes are stepped over. In
    // "aéb", character 2 starts at byte 3, as "é" takes two bytes. A negative index gives the
    // first character.
    while (offset < text.size() && !(Strings::StartsCharacter(text[offset]) && character-- <= 0))
        ++offset;
    return offset;
}

int CharacterCount(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, Strings::StartsCharacter));
}

bool Accepts(ContentType type, std::string_view text)
{
    if (type == ContentType::Text)
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const int allowedPoints = type == ContentType::Decimal ? 1 : 0;
    // Unfinished numbers such as an empty text or a lone "-" pass, so that a number can be typed
    // one character at a time. A second minus fails, as only a leading one was removed.
    return text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= allowedPoints;
}

}

void TextInput::SetText(std::string text)
{
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    if (_text != before)
        OnValueChanged.Invoke(std::string(_text));
}

void TextInput::SetTextWithoutNotify(std::string text)
{
    _text = std::move(text);
    if (CharacterLimit() > 0)
        _text.resize(ByteOffset(_text, CharacterLimit()));
    _wiring.text->SetText(_text);
    if (_wiring.placeholder)
        _wiring.placeholder->SetEnabled(_text.empty());
    // The text may have become shorter, so the caret is clamped to it again.
    MoveCaret(_caret);
}

void TextInput::Focus()
{
    if (_isFocused || !IsUsable())
        return;
    // Set before selecting, so that a call back through `OnSelect` stops at the check above.
    _isFocused = true;
    Pointer::Select(Owner());
    MoveCaret(Length());
}

void TextInput::Unfocus()
{
    if (!std::exchange(_isFocused, false))
        return;
    // Leaves the selection alone if it has already gone to another object.
    if (Pointer::Selected() == Owner())
        Pointer::Select(nullptr);
    // The update skips an unfocused field, so the caret is hidden and the slide undone here.
    ShowCaret();
    OnEndEdit.Invoke(std::string(_text));
}

void TextInput::OnAttach()
{
    Selectable::OnAttach();
    TextStyle style = _wiring.text->Style();
    style.richText = false;
    style.wrap = _wiring.multiLine;
    if (_wiring.multiLine)
        style.verticalAlign = TextVerticalAlign::Top;
    style.overflow = TextOverflow::Overflow;
    _wiring.text->SetStyle(style);
    _caretImage =
        Node(_wiring.text).Block(_wiring.text->GetColor()).Named("Caret").Size(CaretWidth, style.size).Hidden();
    SetTextWithoutNotify(_wiring.text->Text());
    // The caret blinks by the clock in a hook of its own, which a window that rests between frames would not foresee.
    World::ForeseeChanges(GetLifetime(), [this] {
        if (!_isFocused || !IsActiveAndEnabled())
            return std::numeric_limits<double>::infinity();
        // The time to the next switch between lit and dark: 0.3 seconds after a caret move, 0.2
        // remain.
        return BlinkSeconds / 2 - std::fmod(Time::Unscaled() - _caretMovedAt, BlinkSeconds / 2);
    });
}

void TextInput::OnUpdate()
{
    if (!_isFocused)
        return;
    for (const Keystroke& stroke : Input::Keystrokes())
    {
        // Asked again for each keystroke, because an earlier one in the same frame, such as
        // Escape, may have ended the focus.
        if (_isFocused && IsInteractable())
            Handle(stroke);
    }
    if (!IsInteractable())
        Unfocus();
    ShowCaret();
}

void TextInput::OnDisable()
{
    Selectable::OnDisable();
    Unfocus();
}

void TextInput::OnSelect()
{
    Selectable::OnSelect();
    Focus();
}

void TextInput::OnDeselect()
{
    Selectable::OnDeselect();
    Unfocus();
}

void TextInput::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    Focus();
    MoveCaret(_wiring.text->Lines().CaretAt(_wiring.text->Transform().ScreenToLocal(event.position)));
}

void TextInput::Handle(const Keystroke& stroke)
{
    if (!stroke.key)
        return Insert(stroke.text);
    switch (*stroke.key)
    {
    case Key::Backspace:
        // With control held, everything before the caret goes.
        return Replace(stroke.control ? 0 : std::max(0, _caret - 1), _caret, "");
    case Key::Delete:
        return Replace(_caret, _caret + 1, "");
    case Key::Left:
        return MoveCaret(_caret - 1);
    case Key::Right:
        return MoveCaret(_caret + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(Length());
    case Key::Up:
        return MoveCaretByLines(-1);
    case Key::Down:
        return MoveCaretByLines(1);
    case Key::Enter:
        if (_wiring.multiLine)
            return Insert("\n");
        OnSubmit.Invoke(std::string(_text));
        return Unfocus();
    case Key::Escape:
        return Unfocus();
    default:
        return HandleShortcut(stroke);
    }
}

void TextInput::HandleShortcut(const Keystroke& stroke)
{
    if (!stroke.control)
        return;
    if (stroke.key == Key::V)
        Insert(Clipboard::Text());
    if (stroke.key == Key::C || stroke.key == Key::X)
        Clipboard::SetText(_text);
    if (stroke.key == Key::X)
        SetText("");
}

void TextInput::Insert(std::string_view typed)
{
    std::string clean = RichText::Literal(typed).plain;
    // Drops control characters, tabs included, and keeps line breaks only in a multi-line field.
    // The unsigned type matters: as negative values, the bytes of non-ASCII characters would be
    // dropped too.
    std::erase_if(clean, [this](unsigned char byte) { return byte < ' ' && !(byte == '\n' && _wiring.multiLine); });
    // Cuts the new text to the room left, or the limit in `SetTextWithoutNotify` would cut the end
    // of the existing text. With a limit of 10 and 8 characters present, a paste of 5 adds 2.
    if (CharacterLimit() > 0)
        clean.resize(ByteOffset(clean, CharacterLimit() - Length()));
    if (Accepts(_wiring.contentType, std::string(_text).insert(ByteOffset(_text, _caret), clean)))
        Replace(_caret, _caret, clean);
}

void TextInput::Replace(int from, int to, std::string_view replacement)
{
    const std::size_t start = ByteOffset(_text, from);
    // Set before the text, so that `SetText` clamps the new caret to the new length and handlers
    // see it in place. Replacing character 1 of "abcd" with "xy" puts it at 3.
    _caret = from + CharacterCount(replacement);
    SetText(std::string(_text).replace(start, ByteOffset(_text, to) - start, replacement));
}

void TextInput::MoveCaret(int character)
{
    _caret = Math::ClampInt(character, 0, Length());
    // Restarts the blink, so the caret is lit right after a move.
    _caretMovedAt = Time::Unscaled();
}

void TextInput::ShowCaret()
{
    if (!_caretImage)
        return;
    const bool isLit = std::fmod(Time::Unscaled() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    _caretImage->Owner()->SetActive(_isFocused && isLit);

    if (_isFocused)
        _caretImage->Owner()->SetLocalPosition(_wiring.text->Lines().CaretRect(_caret).Center());

    RectTransform& box = _wiring.text->Transform();
    const Vector2 slide = _isFocused ? SlideToCaret() : Vector2();
    // Only the difference from the last slide is added, which keeps any position set from
    // elsewhere. Going from -30 to -50 moves the box by -20, and losing focus moves it back by 50.
    box.SetAnchoredPosition(box.AnchoredPosition() + slide - std::exchange(_slide, slide));
    if (_wiring.scrollHandle)
    {
        // With text 400 high in a box of 100 and a slide of 200, the handle spans 0.25 to 0.5. The
        // minimum of 1 prevents division by zero.
        const float top = 1 - slide.y / std::max(_wiring.text->Lines().Extent().height, 1.0f);
        _wiring.scrollHandle->SetAnchors({0, std::max(0.0f, top - VisibleShare())}, {1, top});
    }
}

Vector2 TextInput::SlideToCaret() const
{
    const TextLayout& lines = _wiring.text->Lines();
    const Rect caret = lines.CaretRect(_caret);
    const Rect box = _wiring.text->Transform().LocalRect();
    if (_wiring.multiLine)
    {
        // Changes the old slide only as far as the caret needs to be inside. In a box from -50 to
        // 50, a caret from -90 to -70 allows 40 to 120, so a slide of 0 becomes 40.
        const float slide = Math::Clamp(_slide.y, box.y - caret.y, box.YMax() - caret.YMax());
        // Keeps the slide between the first line and the overhang, so text that fits stays at 0.
        return {0, Math::Clamp(slide, 0, std::max(0.0f, lines.Extent().height - box.height))};
    }
    const Rect inside = box.Expanded(-CaretWidth);
    if (lines.Extent().width <= inside.width)
        return {};
    return {Math::Clamp(_slide.x, inside.x - caret.x, inside.XMax() - caret.x), 0};
}

void TextInput::MoveCaretByLines(int lines)
{
    // Steps by the caret's own height from its centre and takes the character found there. Y
    // points up, hence the minus for moving down.
    const Rect caret = _wiring.text->Lines().CaretRect(_caret);
    if (_wiring.multiLine)
        MoveCaret(_wiring.text->Lines().CaretAt(caret.Center() - Vector2{0, caret.height * static_cast<float>(lines)}));
}

float TextInput::VisibleShare() const
{
    const float room = _wiring.text->Transform().Height();
    const float height = _wiring.text->Lines().Extent().height;
    return height > room && !_text.empty() ? room / height : 1;
}

int TextInput::Length() const
{
    return CharacterCount(_text);
}

}
