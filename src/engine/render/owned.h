#pragma once

#include <memory>

namespace Tumbletile
{

/// Owns an object of a C library together with the function that releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <auto Release, class T>
Owned<T> Own(T* object)
{
    return {object, [](T* owned) { Release(owned); }};
}

}
