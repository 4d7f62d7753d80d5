#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <vector>

/// What a player can see and reach on the screen right now. A name is an object's name or a label's text.
namespace Tumbletile::Sight
{

bool Shows(const std::string& name);

/// A point at which a tap reaches it; nothing while it is hidden, covered or locked.
std::optional<Vector2> TapPoint(const std::string& name);

/// For a failure's message: that it does not show, that it is locked, or what covers it.
std::string WhyOutOfReach(const std::string& name);

/// A point on each button that a tap can reach.
std::vector<Vector2> ButtonPoints();

/// A line for each visible button and label, with its rectangle in pixels from the top left corner.
std::string DescribeScreen();

}
