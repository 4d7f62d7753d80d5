#pragma once

#include "runtime/event.h"

#include <string>

namespace Tumbletile
{

/// A platform's way of asking whether the player may be tracked for advertising.
class IAttProvider
{
public:
    virtual ~IAttProvider() = default;

    /// Raised with whether the player accepted.
    Event<bool> OnAttPopupClosed;

    virtual bool IsAttAnswered() const = 0;

    /// This provider has a prompt.
    virtual bool DoesHandleAtt() const = 0;
    virtual bool IsAttAccepted() const = 0;
    virtual std::string Version() const = 0;

    /// True when a prompt is now showing.
    virtual bool ShowAttPopup() = 0;
};

/// Android has no such question, so it counts as answered and accepted.
class AndroidAttProvider final : public IAttProvider
{
public:
    bool IsAttAnswered() const override { return true; }
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return true; }
    std::string Version() const override { return "AndroidAttProvider"; }
    bool ShowAttPopup() override { return false; }
};

}
