/*
 * Collects the facts about game, build, device and player language that go with a rating's
 * feedback, as pairs of a field id and a text. ZendeskSupportUIVariant::SendAppRatingRequest
 * attaches them to its request; the contact form instead sends the category as its field and puts
 * such details in the body.
 */
#include "platform/support/zendesk_support_provider.h"

#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/library_version.h"
#include "debug/build_number.h"
#include "debug/test_device/test_device.h"
#include "device/system_info.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "platform/localization/localization_controller.h"
#include "platform/native/native.h"

namespace Tumbletile::ZendeskSupportProvider
{

// The list is built anew on each call, so it shows the state at that moment, such as the present
// language or screen size. Numbers are turned into text. Two-way facts become fixed words:
// anything that is not iOS is reported as "os_android", and a tablet with test mode off gives
// "devicetype_tablet" and "normal".
std::vector<Device::SupportCustomField> AddIdentifierCustomFields()
{
    const auto config = AppDeclinationManager::Current();

    // The ids are those of the desk's configuration.
    return {
        {19434002376349, config->bundleId},
        {19434027132445, Application::CompanyName()},
        {19434034512413, Application::ProductName()},
        {360000039705, Native::IsIos() ? "os_ios" : "os_android"},
        {360000039725, Native::IsTablet() ? "devicetype_tablet" : "devicetype_mobile"},
        {19434312170013, TestDevice::Instance().IsEnabled() ? "tester" : "normal"},
        {19434345809053, Application::Version()},
        {19434355481629, ToText(BuildNumber::GetBuildNumber())},
        {19434379805981, Versioning::Version::Get()},
        {19434396480413, Application::EngineVersion()},
        {360011825718, Device::SystemInfo::OperatingSystem()},
        {19434472062109, config->gameShortCode},
        {22458998604957, config->gameShortCode},
        {22199971314717, Native::DeviceModel()},
        {22200015601437, ToText(Screen::Width())},
        {22200025948957, ToText(Screen::Height())},
        {22200032348957, ToText(Screen::Dpi())},
        {22479554377245, std::string(LanguageName(Application::Language()))},
        {22479592302237, Native::CountryCode()},
        {22479562075549, std::string(LanguageName(LocalizationController::CurrentLanguage()))},
    };
}

}
