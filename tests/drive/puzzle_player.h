#pragma once

namespace Tumbletile
{

class Driver;

/// Plays the pile as a person does: it knows only the uncovered tiles, needs time to find each one, and uses no
/// power-ups.
namespace PuzzlePlayer
{

enum class Aim
{
    Win,
    FillTheBar,
};

/// Taps one tile, and takes `slowness` times as long as a very quick person would. False when no tile can be tapped
/// now.
bool MakeMove(Driver& driver, Aim aim, double slowness = 1);

}
}
