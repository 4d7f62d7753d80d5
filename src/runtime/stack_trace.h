#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

/// The calls that led here, innermost first: each function's readable name where the program's symbols give one, and
/// else the file and offset of the call.
std::vector<std::string> StackTrace();

}
