#pragma once

#include <functional>

namespace Tumbletile
{

/// Marks the messages about the VIP subscription.
struct IVipEvent
{
};

/// Tells whether the VIP subscription is active now.
struct VipStatusChangedEvent : IVipEvent
{
    explicit VipStatusChangedEvent(bool value) : value(value) {}

    bool value;
};

/// A request whose answer tells whether the VIP subscription is active.
struct VipStatusRequest : IVipEvent
{
    explicit VipStatusRequest(bool value) : value(value) {}

    bool value;
};

/// The player has closed the popup that thanks for a new subscription.
struct VipGrantedViewClosedEvent : IVipEvent
{
};

/// Asks for the full VIP popup.
struct VipPopupRequest : IVipEvent
{
    VipPopupRequest(std::function<void()> onCloseCallback, int vipOpenSource)
        : onCloseCallback(std::move(onCloseCallback)), vipOpenSource(vipOpenSource)
    {
    }

    /// May be empty.
    std::function<void()> onCloseCallback;
    /// A value of the analytics catalogue's VIP open source.
    int vipOpenSource;
};

}
