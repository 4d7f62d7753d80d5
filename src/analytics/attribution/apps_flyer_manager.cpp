/*
 * Connects the attribution SDK with the game's events. Init puts the component on its own scene
 * object and hands it to the SDK as receiver; the SDK itself starts only with accepted terms.
 * Conversion data then arrives as JSON, is sent as an attribution event on a first launch, and is
 * broadcast to the game's listeners. The remaining answers are logged, and a generated store link
 * is also opened.
 */
#include "analytics/attribution/apps_flyer_manager.h"

#include "analytics/api/application_events.h"
#include "analytics/attribution/apps_flyer_conversion_data.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "debug/test_device/test_device.h"
#include "device/backend/crash_reporter.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"
#include "platform/consent/consent_manager.h"
#include "runtime/json_record.h"

namespace Tumbletile
{
namespace
{

void StartSdk()
{
    Device::AppsFlyerSdk::Get().StartSdk();
    Device::AppsFlyerSdk::Get().SetIsDebug(TestDevice::Instance().IsEnabled());
}

}

void AppsFlyerManager::Init()
{
    const bool isIos = Application::Platform() == RuntimePlatform::IPhonePlayer;
    const auto manager = SceneObject::Create("AppsFlyerInitializer")->Add<AppsFlyerManager>();
    manager->InitializeSdk(AppDeclinationManager::Current()->appsFlyerTracker,
                           isIos ? AppDeclinationManager::IOS()->appleId : "");
}

Ref<AppsFlyerManager> AppsFlyerManager::Instance()
{
    return InstanceSlot<AppsFlyerManager>();
}

void AppsFlyerManager::OnCreate()
{
    // A second component destroys itself and leaves the slot with the first, so the persistent
    // object and the registered instance stay the same.
    if (InstanceSlot<AppsFlyerManager>())
        return DestroyComponent();
    InstanceSlot<AppsFlyerManager>() = this;
    Owner()->MakePersistent();
}

void AppsFlyerManager::InitializeSdk(const std::string& trackerId, const std::string& appleId)
{
    // The receiver is registered before the SDK starts, so that no answer can come without one.
    Device::AppsFlyerSdk::Get().InitSdk(trackerId, appleId, this);
    // Terms accepted in an earlier session start the SDK at once; otherwise the start waits for
    // the acceptance event.
    if (ConsentManager::Instance().AreTermsAccepted())
        StartSdk();
    else
        ConsentManager::Instance().OnTermsAccepted.Add(StartSdk);
}

void AppsFlyerManager::OnConversionDataSuccess(const std::string& json)
{
    Debug::Log("AppsFlyerManager: got conversion data = " + json);
    const auto data = FromJsonText<AppsFlyerConversionData>(json);
    // The attribution event belongs to the first launch alone, while the broadcast below goes out
    // for each record that was parsed. SendEvent catches standard exceptions itself, so an unknown
    // status does not stop that broadcast.
    if (data.isFirstLaunch)
        SendEvent(data);
    EventManager::Instance().EmitOnConversionDataReceived(data);
}

void AppsFlyerManager::OnConversionDataFail(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: got conversion data error = " + error);
}

void AppsFlyerManager::OnAppOpenAttribution(const std::string& data)
{
    Debug::Log("AppsFlyerManager: got onAppOpenAttribution = " + data);
}

void AppsFlyerManager::OnAppOpenAttributionFailure(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerManager::OnInviteLinkGenerated(const std::string& link)
{
    Debug::Log("AppsFlyerManager: generated userInviteLink " + link);
}

void AppsFlyerManager::OnInviteLinkGeneratedFailure(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: invite link generated failure " + error);
}

void AppsFlyerManager::OnOpenStoreLinkGenerated(const std::string& link)
{
    Debug::Log("AppsFlyerManager: onOpenStoreLinkGenerated: generated store link " + link);
    if (link.starts_with("https://") || link.starts_with("http://"))
        Application::OpenUrl(link);
    else
        Debug::LogError("AppsFlyerManager: the store link is no web address, and stays closed");
}

void AppsFlyerManager::SendEvent(const AppsFlyerConversionData& conversionData)
{
    try
    {
        // The parameters are built before anything is emitted. A status that makes this throw
        // therefore sends neither the hub's event nor the analytics event, and only the crash
        // reporter hears of it.
        const auto attribution = conversionData.ToEventParameters();
        EventManager::Instance().EmitAttributionEventSent(attribution.sourceId, attribution.campaignName);
        Analytics::SendAppsFlyerCampaignEvent(attribution.parameters);
    }
    catch (const std::exception& error)
    {
        Device::CrashReporter::Get().LogException(
            HandledException(error, typeid(*this), "Appsflyer conversion data error"));
    }
}

}
