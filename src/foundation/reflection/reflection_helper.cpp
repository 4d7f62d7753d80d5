#include "foundation/reflection/reflection_helper.h"

#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/type_name.h"

#include <algorithm>
#include <map>

namespace Tumbletile::Tarvella::Core::ReflectionHelper
{
namespace
{

using Reflection::MemberKind;

/// The member as a function of its arguments alone.
auto Bind(const NamedMember& member, MemberKind kind)
{
    const std::type_info* type = FindType(member.className);
    const auto accessor = type ? Reflection::Find({*type, member.object}, kind, member.name) : nullptr;
    if (!accessor)
        throw ArgumentException("There is no such member");
    return [accessor, object = member.object](const Reflection::Arguments& arguments) {
        return accessor(object, arguments);
    };
}

std::any Try(std::string_view what, const NamedMember& member, const std::function<std::any()>& work)
{
    try
    {
        return work();
    }
    catch (const std::exception& error)
    {
        Log::Info(
            Format("Reflection: Failed to {0} {1}.{2}: {3}", what, member.className, member.name, Describe(error)));
        return {};
    }
}

/// The listener ids, by event and method.
auto& Subscriptions()
{
    static std::multimap<std::pair<NamedMember, NamedMember>, std::any> subscriptions;
    return subscriptions;
}

}

const std::type_info* FindType(std::string_view typeName, bool unknownNamespace)
{
    auto types = FindAllTypes(typeName, false);
    if (types.empty() && unknownNamespace)
        types = FindAllTypes(typeName, true);
    if (!types.empty())
        return types.front();
    Log::Info(Format("Reflection: Failed to find type {0}", typeName));
    return nullptr;
}

std::vector<const std::type_info*> FindAllTypes(std::string_view typeName, bool unknownNamespace)
{
    std::vector<const std::type_info*> types;
    for (const auto& member : Reflection::Members())
    {
        const std::string name = unknownNamespace ? TypeName(*member.type) : FullTypeName(*member.type);
        if (name == typeName && std::ranges::count(types, member.type) == 0)
            types.push_back(member.type);
    }
    return types;
}

std::any GetProperty(const NamedMember& property)
{
    return Try("get property", property, [&] { return Bind(property, MemberKind::Property)({}); });
}

std::any Invoke(const NamedMember& method, const Reflection::Arguments& arguments)
{
    return Try("call", method, [&] { return Bind(method, MemberKind::Method)(arguments); });
}

void AddEventHandler(const NamedMember& event, const NamedMember& method)
{
    const std::any id = Try("add handler", event, [&] {
        return Bind(event, MemberKind::Event)({Reflection::Handler(Bind(method, MemberKind::Method))});
    });
    if (id.has_value())
        Subscriptions().emplace(std::pair(event, method), id);
}

void RemoveEventHandler(const NamedMember& event, const NamedMember& method)
{
    Try("remove handler", event, [&] {
        const auto remove = Bind(event, MemberKind::Event);
        Bind(method, MemberKind::Method);
        const auto subscription = Subscriptions().extract({event, method});
        return subscription ? remove({subscription.mapped()}) : std::any();
    });
}

}
