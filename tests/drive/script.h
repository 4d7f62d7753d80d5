#pragma once

#include "drive/driver.h"

namespace Tumbletile
{

/// Runs the commands that the file descriptor gives, each launch in a process of its own. Reports the first failure
/// on standard error and returns whether there was none.
bool RunScript(int input, DriverOptions options);

}
