#pragma once

#include <functional>

namespace Tumbletile
{

/// Whatever hosts a store: a page of the footer, or a panel.
class IStorePopupHandler
{
public:
    virtual ~IStorePopupHandler() = default;

    /// Gets the store out of the way, and then runs the callback, which may be empty.
    virtual void CloseStorePopup(std::function<void()> animateRewardsCallback) = 0;
};

}
