/*
 * Thins out bursts of focus changes by remembering a single moment, `_last`.
 */
#include "challenges/core/focus_change_limiter.h"

#include "foundation/logging/debug.h"

namespace Tumbletile
{

bool FocusChangeLimiter::Admit(bool hasFocus, DateTime now, std::string_view challengeName)
{
    // The edge counts as too soon: after 12:00:00, a change at 12:00:05 is still held back.
    if (_last.AddSeconds(WindowSeconds) >= now)
    {
        _last = now;
        Debug::Log("on app focus for " + std::string(challengeName) + " was too frequent");
        return false;
    }
    if (hasFocus)
        _last = now;
    return hasFocus;
}

}
