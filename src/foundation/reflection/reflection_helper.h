#pragma once

#include "foundation/reflection/reflection.h"

/// Described classes and their members, by the class's name. Nothing here throws: a failure is logged and gives
/// nothing.
namespace Tumbletile::Tarvella::Core::ReflectionHelper
{

/// By its full name or, with `unknownNamespace`, failing that by its short one.
const std::type_info* FindType(std::string_view typeName, bool unknownNamespace = false);
/// By their short name with `unknownNamespace`, and else by their full one.
std::vector<const std::type_info*> FindAllTypes(std::string_view typeName, bool unknownNamespace = true);

/// A member of a class that is known by its full name. `object` is of exactly that class, or null for a static member.
struct NamedMember
{
    std::string className;
    std::string name;
    void* object = nullptr;

    auto operator<=>(const NamedMember&) const = default;
};

std::any GetProperty(const NamedMember& property);
std::any Invoke(const NamedMember& method, const Reflection::Arguments& arguments = {});

/// Remove a handler before its object goes.
void AddEventHandler(const NamedMember& event, const NamedMember& method);
void RemoveEventHandler(const NamedMember& event, const NamedMember& method);

}
