#pragma once

#include "engine/ui/selectable.h"

#include <string>
#include <string_view>

namespace Tumbletile
{
struct Keystroke;
}

namespace Tumbletile::Ui
{

class Image;
class Label;

/// What a text input accepts from the keyboard.
enum class ContentType
{
    Text,
    Integer,
    Decimal,
};

/// Editable text. A click gives it the keyboard; Escape, a press elsewhere or, in a single line, Enter takes it away.
class TextInput : public Selectable
{
public:
    struct Wiring
    {
        /// Fills a clipped parent, in which it slides to keep the caret in sight.
        Ref<Label> text;
        /// Shown while there is no text.
        Ref<Label> placeholder = {};
        /// In characters; zero for none.
        int characterLimit = 0;
        ContentType contentType = ContentType::Text;
        /// The text wraps, and Enter starts a new line.
        bool multiLine = false;
        /// For several lines: it is stretched over the part of its parent that stands for what is in sight.
        Ref<RectTransform> scrollHandle = {};
    };

    Event<const std::string&> OnValueChanged;
    /// Raised for Enter, before `OnEndEdit`.
    Event<const std::string&> OnSubmit;
    Event<const std::string&> OnEndEdit;

    explicit TextInput(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    int CharacterLimit() const { return _wiring.characterLimit; }
    void SetContentType(ContentType type) { _wiring.contentType = type; }
    Ref<Label> Placeholder() const { return _wiring.placeholder; }

    /// How much of the text's height is in sight, in 0..1.
    float VisibleShare() const;

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();

    void OnAttach() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Handle(const Keystroke& stroke);
    void HandleShortcut(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Replace(int from, int to, std::string_view replacement);
    void MoveCaret(int character);
    void MoveCaretByLines(int lines);
    void ShowCaret();
    Vector2 SlideToCaret() const;
    int Length() const;

    Wiring _wiring;
    Ref<Image> _caretImage;
    std::string _text;
    int _caret = 0;
    Vector2 _slide;
    double _caretMovedAt = 0;
    bool _isFocused = false;
};

}
