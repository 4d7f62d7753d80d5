#pragma once

#include "runtime/event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tumbletile
{

class IAdMediationUnit;

/// What the game holds of one kind of ad. The ads module owns the four wrappers, and binds them to new units at each
/// re-initialisation. What a listener or a callback throws is logged and goes no further.
class IAdWrapper : public Tracked
{
public:
    Event<> OnAdShown;
    Event<> OnAdHidden;

    std::string AdUnitId() const;
    std::string AmazonAdUnitId() const;
    /// For the debug pages: the unit bound now, real or empty; null before the first binding.
    const IAdMediationUnit* CurrentUnit() const { return Unit(); }

protected:
    /// `kindName` is for the log: "footer".
    explicit IAdWrapper(std::string_view kindName) : _kindName(kindName) {}

    /// Null before the first binding.
    virtual const IAdMediationUnit* Unit() const = 0;

    void RaiseAdShown() const;
    void RaiseAdHidden() const;

    /// Calls a caller's callback, if there is one.
    template <class... Parameters, class... Values>
    void Call(std::string_view name, const std::function<void(Parameters...)>& callback, const Values&... values) const
    {
        if (callback)
            Guard(name, [&] { callback(values...); });
    }

private:
    void Guard(std::string_view name, const std::function<void()>& call) const;

    std::string_view _kindName;
};

}
