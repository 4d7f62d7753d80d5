#pragma once

#include <span>
#include <string_view>

namespace Tumbletile
{

class Driver;

/// How a player gets through the screens between levels.
namespace WayThrough
{

/// The buttons that lead on to the next level, the most wanted first.
std::span<const std::string_view> ToNextLevel();

/// Those that lead to the home screen instead.
std::span<const std::string_view> ToHome();

/// Taps the first of those buttons that a tap can reach. False when there is none.
bool TapFirstOf(Driver& driver, std::span<const std::string_view> buttons);

}
}
