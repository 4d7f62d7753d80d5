/*
 * Gives access to the bound unit's ids and raises the shown and hidden events so that a throwing
 * listener cannot break the caller.
 */
#include "ads/wrappers/ad_wrapper.h"

#include "ads/mediation/ad_units.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

std::string IAdWrapper::AdUnitId() const
{
    // Before the first binding there is no unit, and the id is an empty string.
    return Unit() ? Unit()->AdUnitId() : "";
}

std::string IAdWrapper::AmazonAdUnitId() const
{
    return Unit() ? Unit()->AmazonAdUnitId() : "";
}

void IAdWrapper::RaiseAdShown() const
{
    Guard("OnAdShown", [this] { OnAdShown.Invoke(); });
}

void IAdWrapper::RaiseAdHidden() const
{
    Guard("OnAdHidden", [this] { OnAdHidden.Invoke(); });
}

void IAdWrapper::Guard(std::string_view name, const std::function<void()>& call) const
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        // The exception ends here, so a banner's Show, for example, still returns true after a
        // listener has thrown.
        Debug::LogError(Format("Error invoking `{0}` of {1} ad: {2}", name, _kindName, Describe(error)));
    }
}

}
