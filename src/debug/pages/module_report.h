#pragma once

#include "app_core/modules/module_status.h"
#include "engine/math/color.h"

#include <span>

/// How the service library's start went, in rich text and as a colour.
namespace Tumbletile::ModuleReport
{

/// How many modules are in each state.
std::string Summarize(std::span<const ModuleStatus> statuses);

/// The summary, or why there is none.
std::string GetMainLibStatus();

/// The summary, and a line for each module.
std::string GetMainLibStatusWithModules();

/// Yellow before the start, white between its two groups, green after it, and red if the registration failed.
Color GetMainLibStatusColor();

}
