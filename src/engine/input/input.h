#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "runtime/event.h"

#include <span>
#include <string>

namespace Tumbletile
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// A finger on the screen, in screen pixels with y up.
struct Touch
{
    Vector2 position = {};
    Vector2 delta = {};
    TouchPhase phase = TouchPhase::Began;
};

/// One step of typing, in the order it was made: either a key (repeats included) or a piece of UTF-8 text.
struct Keystroke
{
    std::optional<Key> key = {};
    std::string text = {};
    bool control = false;
};

/// What the player does in the current frame. The mouse is the one touch: it never begins and ends in the same frame,
/// and a click that is faster than a frame is spread over two.
namespace Input
{

/// In screen pixels, from the bottom left corner.
Vector2 PointerPosition();
bool PointerDown();
bool PointerHeld();
bool PointerUp();

/// A touch is listed from the frame in which it begins to the one in which it ends.
std::span<const Touch> Touches();
int TouchCount();

/// Notches of the wheel in this frame; y is positive away from the player, x to the right.
Vector2 Wheel();

bool KeyDown(Key key);

/// The phone's back key, which is Escape here.
bool BackPressed();

std::span<const Keystroke> Keystrokes();

/// Raised at the start of each frame, once that frame's input can be read.
Event<>& OnFrameInput();

} // namespace Input

} // namespace Tumbletile
