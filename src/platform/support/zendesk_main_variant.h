#pragma once

#include "device/support/support_desk.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// Starts the support desk's client when it is told to, and not by itself.
class ZendeskMainVariant final : public Component
{
public:
    explicit ZendeskMainVariant(Device::SupportDeskSettings settings) : _settings(std::move(settings)) {}

    /// Does nothing while a start is under way.
    void Init();

    /// Never: the player is a new anonymous user each time.
    bool IsUserAuthenticatedBefore() const;

private:
    Device::SupportDeskSettings _settings;
    Task<> _initialization;
};

}
