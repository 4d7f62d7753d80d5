#pragma once

#include <optional>
#include <string_view>

namespace Tumbletile
{

/// A key of the keyboard. Letters, digits and function keys are each numbered in order.
enum class Key
{
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    Shift, Control, Alt,
    // clang-format on
};

inline constexpr int KeyCount = static_cast<int>(Key::Alt) + 1;

/// The key called "d", "7", "F5", "Escape" (or "Back"), "Enter" and so on, in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Tumbletile
