#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"

#include <string>

/// How the window, the driver and tests hand events to `Input`. They are queued and show in the following frames, in
/// order. Positions are screen pixels from the bottom left corner.
namespace Tumbletile::InputFeed
{

void MovePointer(Vector2 position);
void PressPointer(Vector2 position);
void ReleasePointer(Vector2 position);
void TurnWheel(Vector2 notches);

/// Pressing a key that is already held counts as a repeat: it types, but does not go down again.
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string text);

/// Lets go of the pointer (without a click) and of all keys, for when the window loses the focus.
void Cancel();

/// Whether queued events still wait for a frame.
bool HasPending();

} // namespace Tumbletile::InputFeed
