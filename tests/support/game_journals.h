#pragma once

#include "runtime/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// The parameters of each such event that an analytics service has been given, oldest first.
std::vector<Json> SentEvents(std::string_view event, std::string_view service = "firebase");

/// The texts in the crash reporter's journal of this kind and name, oldest first.
std::vector<std::string> CrashReports(std::string_view kind, std::string_view name = "");

}
