#pragma once

#include "runtime/date_time.h"

#include <string_view>

namespace Tumbletile
{

/// The sales' rule for changes of focus, which come in bursts on a phone: one within five seconds of the last that
/// was heeded or held back is held back, and moves that window on; a lost focus that gets through changes nothing.
/// A sale's controller keeps one, and feeds it from `OnFocusGained` and `OnFocusLost`.
class FocusChangeLimiter
{
public:
    static constexpr double WindowSeconds = 5;

    /// True when the sale should update its dates now: focus was gained, and not too soon. `now` is the game clock's
    /// moment, which no change of zone or summer time moves.
    bool Admit(bool hasFocus, DateTime now, std::string_view challengeName);

private:
    DateTime _last;
};

}
