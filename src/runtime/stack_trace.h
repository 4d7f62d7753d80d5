#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

/// The calls that led here, innermost first, as the linker's symbols describe them.
std::vector<std::string> StackTrace();

}
