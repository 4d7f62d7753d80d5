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

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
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
    void SetCharacterLimit(int limit) { _wiring.characterLimit = limit; }
    void SetContentType(ContentType type) { _wiring.contentType = type; }
    Ref<Label> Placeholder() const { return _wiring.placeholder; }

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
    void ShowCaret();
    int Length() const;

    Wiring _wiring;
    Ref<Image> _caretImage;
    std::string _text;
    int _caret = 0;
    float _slide = 0;
    double _caretMovedAt = 0;
    bool _isFocused = false;
};

}
