#pragma once

#include "engine/math/vector.h"

#include <functional>

union SDL_Event;

namespace Tumbletile
{

/// Hands a mouse or keyboard event to `InputFeed` and ignores any other. `toScreen` maps the window's coordinates.
void FeedInput(const SDL_Event& event, const std::function<Vector2(int x, int y)>& toScreen);

/// Makes `Clipboard` the desktop's clipboard.
void ConnectSystemClipboard();

}
