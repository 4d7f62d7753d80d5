#pragma once

#include <string>

namespace Tumbletile
{

class Driver;

/// Lets the screen settle, and saves its picture as tour/NAME.png. Fails if a text does not fit its label, or is a key
/// or a pattern that was never filled in.
void LookAt(Driver& driver, const std::string& name);

/// Scrolls the list that holds the object of that name until it is in the middle.
void ScrollTo(Driver& driver, const std::string& name);

}
