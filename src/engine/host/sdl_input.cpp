/*
 * Turns SDL's mouse, wheel, key and text events into calls of `InputFeed`, and lends SDL's
 * clipboard to `Clipboard`. Pointer positions pass through the caller's `toScreen` first, and key
 * codes through `KeyOf`, which drops those without a `Key`. Nothing is kept from one event to the
 * next, so the caller must feed them in the order they came.
 */
#include "engine/host/sdl_input.h"

#include "engine/input/clipboard.h"
#include "engine/input/input_feed.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace Tumbletile
{
namespace
{

// Keys outside the runs that `KeyOf` computes. Android's back button counts as Escape.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

// Counts on `Key` listing letters, digits and function keys each in an unbroken run: SDLK_c lies 2
// after SDLK_a, so it gives Key::A + 2.
Key KeyAfter(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::optional<Key> KeyOf(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z)
        return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return KeyAfter(Key::F1, code - SDLK_F1);
    for (const auto& [namedCode, key] : NamedKeys)
    {
        if (namedCode == code)
            return key;
    }
    return std::nullopt;
}

std::string ReadClipboard()
{
    // SDL allocates this text, so SDL_free has to release it; the returned string is copied out
    // before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}

void FeedInput(const SDL_Event& event, const std::function<Vector2(int x, int y)>& toScreen)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        InputFeed::MovePointer(toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::PressPointer(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::ReleasePointer(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        // A held key's repeats arrive as further SDL_KEYDOWN events and are passed on like the
        // first press.
        if (const auto key = KeyOf(event.key.keysym.sym))
            InputFeed::PressKey(*key);
        break;
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            InputFeed::ReleaseKey(*key);
        break;
    case SDL_TEXTINPUT:
        // Characters come from here rather than from key presses, as the keyboard layout and
        // composing decide them.
        InputFeed::TypeText(event.text.text);
        break;
    default:
        break;
    }
}

void ConnectSystemClipboard()
{
    Clipboard::Connect(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

}
