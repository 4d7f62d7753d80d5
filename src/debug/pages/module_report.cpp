/*
 * Turns the state of the service library and its modules into coloured text and a single status
 * colour. The status text is built in stages: library missing, registration failed, modules not
 * collected, and last a count of modules by state. The longer report puts that status on top and
 * adds a line for each module. Nothing is stored here, so every call reads the state afresh.
 */
#include "debug/pages/module_report.h"

#include "app_core/modules/main_lib_initializer.h"
#include "app_core/modules/module_info.h"
#include "foundation/utilities/color_utilities.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile::ModuleReport
{
namespace
{

using namespace ColorUtilities;

struct SummaryPart
{
    ModuleStatus status;
    std::string_view format;
    Color color;
};

// The order of this table is the order in the summary. The later formats begin with a space that
// separates them from the part before: one failed and two ready modules read "Error 1 Ready 2".
constexpr SummaryPart SummaryParts[] = {
    {ModuleStatus::Error, "Error {0}", Red},          {ModuleStatus::Initializing, " Initializing {0}", Cyan},
    {ModuleStatus::Disabled, " Disabled {0}", White}, {ModuleStatus::Warning, " Warning {0}", Yellow},
    {ModuleStatus::Ready, " Ready {0}", Green},       {ModuleStatus::WaitingInitialization, " Waiting {0}", Yellow},
};

// Warning and Error count as started, since a module gets there by having been run.
bool HasStarted(ModuleStatus status)
{
    return status != ModuleStatus::WaitingInitialization && status != ModuleStatus::Disabled;
}

std::string InfoOf(const ModuleInfo& module)
{
    // An exception from the start replaces both the status and the message of the module.
    if (module.InitializingException())
        return ToRed(Describe(module.InitializingException()));
    const std::string message = module.Message();
    return ToWhite(ModuleStatusHelper::ToStringColored(module.GetStatus()) + (message.empty() ? "" : " " + message));
}

}

std::string Summarize(std::span<const ModuleStatus> statuses)
{
    // An empty list also ends here, because none_of is true for it. So does a list of only waiting
    // and disabled modules.
    if (std::ranges::none_of(statuses, HasStarted))
        return ToYellow("Modules haven't been Initialized yet");
    std::string summary;
    for (const SummaryPart& part : SummaryParts)
        if (const auto count = std::ranges::count(statuses, part.status); count > 0)
            summary += ColoredText(Format(part.format, count), part.color);
    return summary;
}

std::string GetMainLibStatus()
{
    const auto library = MainLibInitializer::Instance();
    if (!library)
        return ToYellow("Instance is NULL");
    // Checked before the collection, so that a failed registration is reported by its cause and
    // not as modules still to be collected.
    if (library->RegistrationException())
        return ToRed(Describe(library->RegistrationException()));
    if (!library->ModulesCollected())
        return ToYellow("Modules haven't been Collected yet");

    std::vector<ModuleStatus> statuses;
    for (const auto& [name, module] : library->AllModules())
        statuses.push_back(module->GetStatus());
    return Summarize(statuses);
}

std::string GetMainLibStatusWithModules()
{
    std::string report = "Status: " + GetMainLibStatus() + "\n\n";
    // Without a library or its modules the report is the status line alone, which already tells
    // the reason.
    if (const auto library = MainLibInitializer::Instance(); library && library->ModulesCollected())
        for (const auto& [name, module] : library->AllModules())
            report += name + " - " + InfoOf(*module) + "\n";
    return ToGray(report);
}

Color GetMainLibStatusColor()
{
    const auto library = MainLibInitializer::Instance();
    // A failed registration wins over the other states, so red shows even if the library never
    // became initialized.
    if (library && library->RegistrationException())
        return Color::Red();
    if (!library || !library->Initialized())
        return Color::Yellow();
    return library->AsyncInitialized() ? Color::Green() : Color::White();
}

}
