#pragma once

#include "analytics/custom_events/custom_event_lib_interfaces.h"
#include "app_core/modules/module_status.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

class IFacebookManager;

/// Sends a rule's name, as it is, to all three analytics services. It is ready when the social SDK is.
class DefaultFrameworks : public Component, public ICustomEventLibFrameworks, public IModuleStatus
{
public:
    /// Empty until `CreateInstance`.
    static Ref<DefaultFrameworks> Instance();
    static Ref<DefaultFrameworks> CreateInstance();

    static void SendToAllServices(IFacebookManager& facebook, const std::string& eventName);

    void Initialize(IFacebookManager& facebook);
    bool AreFrameworksReady() const override;
    bool SendEvent(const std::string& eventName) override;
    ModuleStatus Status() const override;

private:
    IFacebookManager* _facebook = nullptr;
};

}
