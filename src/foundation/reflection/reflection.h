#pragma once

#include "runtime/event.h"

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
/// reflection_extensions.h reaches them through an object or a class, and reflection_helper.h through a class's name.
namespace Tumbletile::Reflection
{

using Arguments = std::vector<std::any>;

/// Calls a method; or reads a field, after setting it if an argument is given; or gives an event a `Handler` and
/// returns its `ListenerId`, or takes such an id and removes the handler.
using Accessor = std::function<std::any(void* object, const Arguments& arguments)>;
using Handler = std::function<void(const Arguments& arguments)>;

enum class MemberKind
{
    Field,
    Property,
    Method,
    Event,
};

struct Member
{
    const std::type_info* type;
    MemberKind kind;
    bool isStatic;
    std::string name;
    Accessor accessor;
    /// The types that a method or a property takes, without their references and qualifiers.
    std::vector<const std::type_info*> parameters = {};
};

/// All that has been described, in that order.
std::vector<Member>& Members();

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

/// Null when there is no such member; valid until the next member is described. A target without an object finds only
/// static ones.
const Member* FindMember(Target target, MemberKind kind, std::string_view name);

/// The member's accessor; empty when there is no such member.
Accessor Find(Target target, MemberKind kind, std::string_view name);

template <class Class>
class Describe
{
public:
    /// A pointer to a member, or to a static one.
    template <class Pointer>
    Describe& Field(std::string name, Pointer pointer)
    {
        Register(MemberKind::Field, !std::is_member_pointer_v<Pointer>, std::move(name),
                 [pointer](void* object, const Arguments& arguments) {
                     auto& field = Resolve(pointer, object);
                     if (!arguments.empty())
                         field = std::any_cast<std::decay_t<decltype(field)>>(arguments[0]);
                     return std::any(field);
                 });
        return *this;
    }

    /// A getter, which may be static.
    template <class Getter>
    Describe& Property(std::string name, Getter getter)
    {
        return Add(MemberKind::Property, std::move(name), getter);
    }

    template <class Function>
    Describe& Method(std::string name, Function function)
    {
        return Add(MemberKind::Method, std::move(name), function);
    }

    template <class... Args>
    Describe& Event(std::string name, Tumbletile::Event<Args...> Class::* member)
    {
        const auto accessor = [member](void* object, const Arguments& arguments) -> std::any {
            auto& event = Resolve(member, object);
            if (const auto* id = std::any_cast<ListenerId>(&arguments.at(0)))
                return event.Remove(*id);
            return event.Add(
                [handler = std::any_cast<Handler>(arguments[0])](Args... values) { handler({values...}); });
        };
        Register(MemberKind::Event, false, std::move(name), accessor);
        return *this;
    }

private:
    static void Register(MemberKind kind, bool isStatic, std::string name, Accessor accessor,
                         std::vector<const std::type_info*> parameters = {})
    {
        Members().push_back(
            {&typeid(Class), kind, isStatic, std::move(name), std::move(accessor), std::move(parameters)});
    }

    template <class Pointer>
    static auto& Resolve(Pointer pointer, [[maybe_unused]] void* object)
    {
        if constexpr (std::is_member_pointer_v<Pointer>)
            return static_cast<Class*>(object)->*pointer;
        else
            return *pointer;
    }

    /// Calls `function` with the arguments, after the object unless it is static.
    template <class... Parameters, class Function, std::size_t... Index>
    static auto Apply(Function function, [[maybe_unused]] void* object, [[maybe_unused]] const Arguments& arguments,
                      std::index_sequence<Index...>)
    {
        if constexpr (std::is_member_pointer_v<Function>)
            return (static_cast<Class*>(object)->*function)(
                std::any_cast<std::decay_t<Parameters>>(arguments.at(Index))...);
        else
            return function(std::any_cast<std::decay_t<Parameters>>(arguments.at(Index))...);
    }

    template <class... Parameters, class Function>
    Describe& AddCall(MemberKind kind, std::string name, Function function)
    {
        const auto accessor = [function](void* object, const Arguments& arguments) {
            const auto apply = [&] {
                return Apply<Parameters...>(function, object, arguments, std::index_sequence_for<Parameters...>());
            };
            if constexpr (std::is_void_v<decltype(apply())>)
                return apply(), std::any();
            else
                return std::any(apply());
        };
        Register(kind, !std::is_member_pointer_v<Function>, std::move(name), accessor,
                 {&typeid(std::decay_t<Parameters>)...});
        return *this;
    }

    template <class Result, class Owner, class... Parameters>
    Describe& Add(MemberKind kind, std::string name, Result (Owner::*method)(Parameters...))
    {
        return AddCall<Parameters...>(kind, std::move(name), method);
    }

    template <class Result, class Owner, class... Parameters>
    Describe& Add(MemberKind kind, std::string name, Result (Owner::*method)(Parameters...) const)
    {
        return AddCall<Parameters...>(kind, std::move(name), method);
    }

    template <class Result, class... Parameters>
    Describe& Add(MemberKind kind, std::string name, Result (*function)(Parameters...))
    {
        return AddCall<Parameters...>(kind, std::move(name), function);
    }
};

}
