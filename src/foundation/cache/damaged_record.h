#pragma once

#include "foundation/logging/debug.h"

#include <type_traits>

namespace Tumbletile
{

/// Gives what `load` reads from storage. A record that cannot be decoded is reported and counts as empty, so that it
/// does not fail every launch.
template <class Load>
std::invoke_result_t<Load> OrEmptyIfDamaged(std::string_view key, Load load)
{
    try
    {
        return load();
    }
    catch (const Exception& error)
    {
        Debug::LogHandledException(HandledException(error, Format("The stored record {0} is damaged", key)));
        return {};
    }
}

}
