#pragma once

#include "app_core/modules/service_locator.h"
#include "platform/sharing/native/sharing_capabilities.h"

namespace Tumbletile
{

/// The social apps of one platform. One that the platform cannot share into is null.
class INativeSharing
{
public:
    virtual ~INativeSharing() = default;

    virtual IFacebookSharing* Facebook() { return nullptr; }
    virtual IMultimediaSharing* Twitter() { return nullptr; }
    virtual IWhatsAppSharing* WhatsApp() { return nullptr; }
    virtual IInstagramSharing* Instagram() { return nullptr; }
    virtual IMultimediaSharing* Messenger() { return nullptr; }
};

/// Shares straight into a social app. Every app is null until the module has started.
class NativeSharing : public MainLib::ServiceLocator<INativeSharing>
{
public:
    static IFacebookSharing* Facebook() { return Instance() ? Instance()->Facebook() : nullptr; }
    static IMultimediaSharing* Twitter() { return Instance() ? Instance()->Twitter() : nullptr; }
    static IWhatsAppSharing* WhatsApp() { return Instance() ? Instance()->WhatsApp() : nullptr; }
    static IInstagramSharing* Instagram() { return Instance() ? Instance()->Instagram() : nullptr; }
    static IMultimediaSharing* Messenger() { return Instance() ? Instance()->Messenger() : nullptr; }
};

/// Picks the implementation of the running platform.
class NativeSharingFactory
{
public:
    static std::shared_ptr<INativeSharing> CreateImplementation();
};

}
