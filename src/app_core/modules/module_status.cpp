/*
 * Guards against use of a module that is not ready, and colours status names for display.
 */
#include "app_core/modules/module_status.h"

#include "app_core/modules/module_exceptions.h"
#include "foundation/utilities/color_utilities.h"

namespace Tumbletile::ModuleStatusHelper
{

void AssertReadyStatus(const IModuleStatus& module)
{
    // Stricter than `Module::Ready`, which also accepts `Warning`: here a module in `Warning`
    // throws.
    if (module.Status() != ModuleStatus::Ready)
        throw ModuleNotInitializedException(typeid(module));
}

std::string ToStringColored(ModuleStatus status)
{
    const std::string name = EnumName(status);
    switch (status)
    {
    case ModuleStatus::WaitingInitialization:
    case ModuleStatus::Warning:
        return ColorUtilities::ToYellow(name);
    case ModuleStatus::Initializing:
        return ColorUtilities::ToCyan(name);
    case ModuleStatus::Ready:
        return ColorUtilities::ToGreen(name);
    case ModuleStatus::Error:
        return ColorUtilities::ToRed(name);
    // `Disabled` ends up here and stays uncoloured.
    default:
        return name;
    }
}

}
