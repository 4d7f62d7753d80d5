#pragma once

#include <string>
#include <typeinfo>

namespace Tumbletile
{

/// The name of a type as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

/// The name of a type with its namespaces below the project's own, joined by dots: "MainLib.Ads".
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

}
