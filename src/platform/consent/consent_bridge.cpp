/*
 * Passes consent requests to the plug-in and carries each outcome back to the caller. `Begin`
 * stores the callbacks and returns the function that the plug-in answers with; this hands over to
 * `Finish` on the main thread.
 */
#include "platform/consent/consent_bridge.h"

#include "foundation/logging/debug.h"
#include "foundation/threading/thread_manager.h"

namespace Tumbletile
{

void ConsentBridge::RequestConsentInfoUpdate(OnSuccess onSuccess, OnFailure onFailure)
{
    Plugin().RequestConsentInfoUpdate(_infoUpdate.Begin(std::move(onSuccess), std::move(onFailure)));
}

void ConsentBridge::ShowPrivacyOptionsForm(OnSuccess onSuccess, OnFailure onFailure)
{
    Plugin().ShowPrivacyOptionsForm(_showForm.Begin(std::move(onSuccess), std::move(onFailure)));
}

void ConsentBridge::LoadAndShowConsentFormIfRequired(OnSuccess onSuccess, OnFailure onFailure)
{
    Plugin().LoadAndShowConsentFormIfRequired(_loadAndShow.Begin(std::move(onSuccess), std::move(onFailure)));
}

Device::ConsentPlugin::Answer ConsentBridge::Request::Begin(OnSuccess success, OnFailure failure)
{
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    // No reason means success. The function holds a plain `this`, so the `Request` must outlive
    // the answer.
    return [this](std::optional<std::string> reason) {
        ThreadManager::Instance().RunOnMainThread([this, reason] { Finish(reason); });
    };
}

void ConsentBridge::Request::Finish(const std::optional<std::string>& failure)
{
    Debug::Log(logTag + (failure ? ": onError: " + *failure : ": onSuccess"));
    // Both are emptied before either runs, so a callback may start the same request again without
    // losing its new pair.
    const auto succeed = std::exchange(onSuccess, nullptr);
    const auto fail = std::exchange(onFailure, nullptr);
    if (failure && fail)
        fail(*failure);
    else if (!failure && succeed)
        succeed();
}

}
