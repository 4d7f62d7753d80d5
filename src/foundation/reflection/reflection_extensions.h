#pragma once

#include "foundation/reflection/reflection.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/task.h"
#include "runtime/type_name.h"

/// Reads, writes and calls described members. A missing one is logged and gives the default value; a value of the wrong
/// type throws `InvalidCastException`.
namespace Tumbletile::ReflectionExtensions
{

using Reflection::Arguments;
using Reflection::Target;

namespace Detail
{

using enum Reflection::MemberKind;

/// In `missing`, {0} is the name. The class is the last placeholder, after `T` for a field or property that is read.
template <class T>
T Access(Target target, Reflection::MemberKind kind, std::string_view name, std::string_view missing,
         const Arguments& arguments = {})
{
    std::any result;
    if (const auto accessor = Reflection::Find(target, kind, name))
        result = accessor(target.address, arguments);
    else if (kind == Method || std::is_void_v<T>)
        Log::Exception(ArgumentException(Format(missing, name, FullTypeName(target.type))));
    else
        Log::Exception(ArgumentException(Format(missing, name, FullTypeName(typeid(T)), FullTypeName(target.type))));

    if constexpr (!std::is_void_v<T>)
    {
        if (result.has_value() && result.type() != typeid(T))
            throw InvalidCastException(Format("{0} is no {1}", name, FullTypeName(typeid(T))));
        return result.has_value() ? std::any_cast<T>(result) : T();
    }
}

}

template <class T>
T GetReflectedField(Target object, std::string_view name)
{
    return Detail::Access<T>(object, Detail::Field, name, "Field {0} of type {1} not found for object of type {2}");
}

template <class T>
T GetReflectedProperty(Target object, std::string_view name)
{
    return Detail::Access<T>(object, Detail::Property, name,
                             "Property {0} of type {1} not found on object of type {2}");
}

/// These two look among the members that `Base` has described.
template <class T, class Base>
T GetBaseTypeReflectedField(std::type_identity_t<Base>& object, std::string_view name)
{
    return Detail::Access<T>({typeid(Base), &object}, Detail::Field, name,
                             "Field {0} of type {1} not found on object of type {2}");
}

template <class T, class Base>
T GetBaseTypeReflectedProperty(std::type_identity_t<Base>& object, std::string_view name)
{
    return GetReflectedProperty<T>({typeid(Base), &object}, name);
}

template <class T>
T GetReflectedStaticField(const std::type_info& type, std::string_view name)
{
    return Detail::Access<T>(type, Detail::Field, name,
                             "Static field {0} of type {1} not found for object of type {2}");
}

template <class T>
T GetReflectedStaticProperty(const std::type_info& type, std::string_view name)
{
    return Detail::Access<T>(type, Detail::Property, name,
                             "Static property {0} of type {1} not found for object of type {2}");
}

inline void SetReflectedField(Target object, std::string_view name, std::any value)
{
    Detail::Access<void>(object, Detail::Field, name, "Field {0} on object of type {1} not found", {std::move(value)});
}

inline void SetReflectedStaticField(const std::type_info& type, std::string_view name, std::any value)
{
    Detail::Access<void>(type, Detail::Field, name, "Static field {0} for type {1} not found", {std::move(value)});
}

template <class T = void>
T CallViaReflection(Target object, std::string_view name, const Arguments& arguments = {})
{
    return Detail::Access<T>(object, Detail::Method, name, "Method {0} on object of type {1} not found", arguments);
}

template <class T = void>
T CallStaticViaReflection(const std::type_info& type, std::string_view name, const Arguments& arguments = {})
{
    return Detail::Access<T>(type, Detail::Method, name, "Static method {0} on type {1} not found", arguments);
}

/// For a method that returns a `Task<T>`. What it throws fails the task.
template <class T = void>
Task<T> CallAsyncViaReflection(Target object, std::string name, Arguments arguments = {})
{
    if (Reflection::Find(object, Detail::Method, name))
        co_return co_await CallViaReflection<Task<T>>(object, name, arguments);
    co_return CallViaReflection<T>(object, name);
}

}
