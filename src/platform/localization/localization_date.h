#pragma once

#include "runtime/date_time.h"

#include <string>

namespace Tumbletile
{

/// Dates in the player's language. The keys are the English names of the months and days.
namespace LocalizationDate
{

std::string LocalizedMonth(DateTime date);
std::string LocalizedDay(DateTime date);

/// "Tuesday, 05 March, 2024"
std::string LocalizedLongDate(DateTime date);

}

}
