#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Why a fast ad, one that is only loaded when it is wanted, did not show.
enum class FastAdFailureCause
{
    None,
    NoInternet,
    Timeout,
    Other,
};
TUMBLETILE_ENUM_NAMES(FastAdFailureCause, None, NoInternet, Timeout, Other);

}
