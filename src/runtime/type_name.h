#pragma once

#include <string>
#include <typeinfo>

namespace Tumbletile
{

/// A type's name without namespaces or template arguments: "DataCloud". Use as `ShortTypeName(typeid(object))`.
std::string ShortTypeName(const std::type_info& type);

/// A type's name with its namespaces below the program's own, joined by dots: "MainLib.DataCloud".
std::string FullTypeName(const std::type_info& type);

} // namespace Tumbletile
