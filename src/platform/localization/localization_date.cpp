/*
 * Uses the full month and weekday names as lookup keys, so a name that has no text shows up as
 * itself.
 */
#include "platform/localization/localization_date.h"

#include "platform/localization/localization_controller.h"

namespace Tumbletile::LocalizationDate
{

std::string LocalizedMonth(DateTime date)
{
    return LocalizationController::Get(date.ToString("MMMM"));
}

std::string LocalizedDay(DateTime date)
{
    return LocalizationController::Get(date.ToString("dddd"));
}

std::string LocalizedLongDate(DateTime date)
{
    return Format("{0}, {1:dd} {2}, {1:yyyy}", LocalizedDay(date), date, LocalizedMonth(date));
}

}
