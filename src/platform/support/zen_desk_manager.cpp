/*
 * Starts the support desk's screens and routes requests to them. Initialise builds the persistent
 * main object, starts the client and subscribes to rating messages. Before that, OpenContactForm
 * refuses, while the three coroutines wait. The static text methods compose the subjects and the
 * body that describe the game and the device.
 */
#include "platform/support/zen_desk_manager.h"

#include "app_core/declination/app_declination_manager.h"
#include "debug/build_number.h"
#include "device/system_info.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "foundation/mediator/mediator_locator.h"
#include "platform/localization/localization_controller.h"
#include "platform/native/native.h"
#include "platform/support/zendesk_main_variant.h"
#include "platform/support/zendesk_ui_variant.h"

namespace Tumbletile
{

ZenDeskManager& ZenDeskManager::Instance()
{
    static ZenDeskManager instance;
    return instance;
}

void ZenDeskManager::Initialise()
{
    ZenDeskManager& manager = Instance();
    // A second call must not build another object or subscribe twice.
    if (manager.Initialised())
        return;
    // From here on Initialised is true. It tells that the screens exist, not that the client has
    // finished starting.
    manager._zendeskMainObject = Instantiate(BuildZendesk);
    const auto host = manager._zendeskMainObject->Owner();
    host->MakePersistent();
    host->Get<ZendeskMainVariant>()->Init();
    // Subscribed last, because the handler uses the main object without checking it. The manager
    // is a function-local static, so the pointer stays valid until the program ends.
    MediatorLocator::ResolveOrRegister<ICoreEvent>().Subscribe<ZendeskSendAppRatingMessageEvent>(
        &manager, &ZenDeskManager::SendAppRatingMessage);
}

bool ZenDeskManager::OpenContactForm()
{
    if (!Initialised())
        return false;
    // Without configured article categories the help centre would have nothing to list, so the
    // form opens directly.
    if (AppDeclinationManager::Current()->faqIDs.empty())
        _zendeskMainObject->OpenSupportForm();
    else
        _zendeskMainObject->OpenHelpCenter();
    return true;
}

Task<> ZenDeskManager::OpenContactFormAsync()
{
    co_await WaitUntilInitialised();
    // The result can be ignored, as the wait has ruled out the one case that returns false.
    OpenContactForm();
}

Task<> ZenDeskManager::OpenHelpCenter()
{
    co_await WaitUntilInitialised();
    _zendeskMainObject->OpenHelpCenter();
}

Task<> ZenDeskManager::OpenSupportForm()
{
    co_await WaitUntilInitialised();
    _zendeskMainObject->OpenSupportForm();
}

std::string ZenDeskManager::GetZendeskSubject()
{
    return Format("{0} {1} {2} v{3}", Application::ProductName(), AppDeclinationManager::Current()->companyName,
                  GetBuildTargetString(), Application::Version());
}

std::string ZenDeskManager::GetZendeskSubjectForAppRating()
{
    const auto config = AppDeclinationManager::Current();
    // Unlike the contact form's subject, this one uses the configured app name and adds the build
    // number.
    return Format("Rating Feedback {0} {1} {2} {3} {4}", config->appName, config->companyName, GetBuildTargetString(),
                  Application::Version(), BuildNumber::GetBuildNumber());
}

std::string ZenDeskManager::GetZenDeskBody()
{
    // One labelled fact per line; the contact form puts this text below the player's message and
    // category.
    const std::vector<std::string> lines = {
        "App Name: " + Application::ProductName(),
        "App Display Name: " + LocalizationController::AppDisplayName(),
        "Device Model: " + Native::DeviceModel(),
        "Operation System: " + Device::SystemInfo::OperatingSystem(),
        "Language: " + std::string(LanguageName(LocalizationController::CurrentLanguage())),
        "Device Language: " + std::string(LanguageName(Application::Language())),
        "Country: " + Native::CountryCode(),
        "App Version: " + Application::Version(),
        "Screen Dimension: " + Format("{0} x {1} pixels", Screen::Width(), Screen::Height()),
    };
    return Join("\n", lines);
}

Task<> ZenDeskManager::WaitUntilInitialised() const
{
    // Polls every 0.1 seconds in real time and has no timeout, so a caller waits for as long as
    // Initialise has not run.
    while (!Initialised())
        co_await DelayRealtime(0.1);
}

void ZenDeskManager::SendAppRatingMessage(const ZendeskSendAppRatingMessageEvent& event) const
{
    _zendeskMainObject->SendAppRatingMessage(event.message);
}

}
