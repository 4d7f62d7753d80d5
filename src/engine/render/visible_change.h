#pragma once

#include "engine/scene/world.h"

#include <type_traits>
#include <utility>

namespace Tumbletile
{

/// Sets a field that shows on the screen, and asks for a new picture only if the value differs.
template <class T>
bool ChangeVisible(T& field, std::type_identity_t<T> value)
{
    if (field == value)
        return false;
    field = std::move(value);
    World::MarkChanged();
    return true;
}

}
