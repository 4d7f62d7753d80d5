#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

/// Members by name. The language cannot list them, so a class describes those that may be reached this way, its
/// private ones included:
///
///     Reflection::Describe<Door>().Field("_isOpen", &Door::_isOpen).Method("Open", &Door::Open);
///
/// A missing member is logged and gives the default value. A value of the wrong type throws `std::bad_any_cast`.
namespace Tumbletile::Reflection
{

using Arguments = std::vector<std::any>;

/// Calls a method; or reads a field, after setting it if an argument is given. A static member ignores the object.
using Accessor = std::function<std::any(void* object, const Arguments& arguments)>;

enum class MemberKind
{
    Field,
    Method,
};

void Register(const std::type_info& type, MemberKind kind, std::string name, Accessor accessor);

/// A described class, by its full name or, with `unknownNamespace`, by its short one. A miss is logged and gives null.
const std::type_info* FindType(std::string_view typeName, bool unknownNamespace = false);

/// An object as its run-time class, or with no object a class for its static members.
struct Target
{
    template <class T>
        requires(!std::is_same_v<T, Target>)
    Target(T& object) : type(typeid(object)), address(&object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            address = dynamic_cast<void*>(&object);
    }

    Target(const std::type_info& type, void* address = nullptr) : type(type), address(address) {}

    const std::type_info& type;
    void* address;
};

/// The object as one of its bases, for the members that the base has described.
template <class Base>
Target AsBase(Base& object)
{
    return {typeid(Base), &object};
}

/// Nothing, and no line in the log, when there is no such method.
std::optional<std::any> TryCall(Target target, std::string_view methodName, const Arguments& arguments);

/// Empty when the member is missing.
std::any Access(Target target, MemberKind kind, std::string_view name, const Arguments& arguments);

template <class T>
T OrDefault(const std::any& value)
{
    if constexpr (!std::is_void_v<T>)
        return value.has_value() ? std::any_cast<T>(value) : T();
}

template <class T>
T GetReflectedField(Target target, std::string_view fieldName)
{
    return OrDefault<T>(Access(target, MemberKind::Field, fieldName, {}));
}

inline void SetReflectedField(Target target, std::string_view fieldName, std::any value)
{
    Access(target, MemberKind::Field, fieldName, {std::move(value)});
}

/// Also for properties, and with a `Task` as the result for asynchronous methods.
template <class T = void>
T CallViaReflection(Target target, std::string_view methodName, const Arguments& arguments = {})
{
    return OrDefault<T>(Access(target, MemberKind::Method, methodName, arguments));
}

template <class Class>
class Describe
{
public:
    /// A pointer to a member, or to a static one.
    template <class Pointer>
    Describe& Field(std::string name, Pointer pointer)
    {
        Register(typeid(Class), MemberKind::Field, std::move(name),
                 [pointer](void* object, const Arguments& arguments) {
                     auto& field = Resolve(pointer, object);
                     if (!arguments.empty())
                         field = std::any_cast<std::decay_t<decltype(field)>>(arguments[0]);
                     return std::any(field);
                 });
        return *this;
    }

    template <class Result, class... Parameters>
    Describe& Method(std::string name, Result (Class::*method)(Parameters...))
    {
        return Add<Parameters...>(std::move(name), [method](void* object, auto... values) {
            return (static_cast<Class*>(object)->*method)(values...);
        });
    }

    template <class Result, class... Parameters>
    Describe& Method(std::string name, Result (Class::*method)(Parameters...) const)
    {
        return Add<Parameters...>(std::move(name), [method](void* object, auto... values) {
            return (static_cast<const Class*>(object)->*method)(values...);
        });
    }

    template <class Result, class... Parameters>
    Describe& Method(std::string name, Result (*function)(Parameters...))
    {
        return Add<Parameters...>(std::move(name), [function](void*, auto... values) { return function(values...); });
    }

private:
    template <class Pointer>
    static auto& Resolve(Pointer pointer, void* object)
    {
        if constexpr (std::is_member_pointer_v<Pointer>)
            return static_cast<Class*>(object)->*pointer;
        else
            return *pointer;
    }

    template <class... Parameters, class Call, std::size_t... Index>
    static auto Apply(const Call& call, void* object, [[maybe_unused]] const Arguments& arguments,
                      std::index_sequence<Index...>)
    {
        return call(object, std::any_cast<std::decay_t<Parameters>>(arguments.at(Index))...);
    }

    template <class... Parameters, class Call>
    Describe& Add(std::string name, Call call)
    {
        Register(typeid(Class), MemberKind::Method, std::move(name), [call](void* object, const Arguments& arguments) {
            const auto apply = [&] {
                return Apply<Parameters...>(call, object, arguments, std::index_sequence_for<Parameters...>());
            };
            if constexpr (std::is_void_v<decltype(apply())>)
                return apply(), std::any();
            else
                return std::any(apply());
        });
        return *this;
    }
};

}
