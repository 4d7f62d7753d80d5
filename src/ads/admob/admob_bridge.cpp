/*
 * Forwards the game's calls to the native plug-in and receives its two callbacks. Readiness comes
 * back as an atomic flag, and an ad inspector failure is moved to the main thread before the
 * stored callback runs.
 */
#include "ads/admob/admob_bridge.h"

#include "foundation/threading/thread_manager.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

using Device::AdmobPlugin;

AdmobBridge& AdmobBridge::Instance()
{
    // `Initialize` passes `weak_from_this()`, which would be empty if no `shared_ptr` owned the
    // bridge.
    static const auto instance = std::make_shared<AdmobBridge>();
    return *instance;
}

std::string AdmobBridge::Version() const
{
    return AdmobPlugin::Get().AdmobSDKVersion();
}

std::string AdmobBridge::ImplementationVersion() const
{
    return AdmobPlugin::Get().ImplementationVersion();
}

float AdmobBridge::DeviceDensity() const
{
    return AdmobPlugin::Get().Density();
}

const std::string& AdmobBridge::AdaptersStatus()
{
    if (_adaptersStatus.empty())
        _adaptersStatus = AdmobPlugin::Get().AdaptersStatus();
    return _adaptersStatus;
}

void AdmobBridge::Initialize(bool isInOptInCountry, bool isConsentGiven)
{
    // Cleared before the call, so that a ready report that arrives during it is not wiped out.
    _isInitialized = false;
    AdmobPlugin::Get().Initialize(isInOptInCountry, isConsentGiven, weak_from_this());
}

void AdmobBridge::InitializeAmazonAps(const AdmobPlugin::AmazonSettings& settings) const
{
    AdmobPlugin::Get().InitializeAmazonAPS(settings);
}

void AdmobBridge::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) const
{
    AdmobPlugin::Get().UpdateConsent(isInOptInCountry, isConsentGiven);
}

void AdmobBridge::EnableTestMode(bool enabled) const
{
    AdmobPlugin::Get().EnableTestMode(enabled);
}

void AdmobBridge::OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen)
{
    // Stored before the inspector opens, so an immediate failure finds it. A later call replaces
    // it.
    _onAdInspectorFailedToOpen = std::move(onAdInspectorFailedToOpen);
    AdmobPlugin::Get().OpenAdInspector();
}

void AdmobBridge::onAdInspectorFailedToOpen(const std::string& error)
{
    // The error is copied because the task may outlive the caller's string.
    ThreadManager::Instance().RunOnMainThread([this, error] { CallIfSet(_onAdInspectorFailedToOpen, error); });
}

}
