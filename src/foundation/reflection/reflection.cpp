#include "foundation/reflection/reflection.h"

#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/type_name.h"

namespace Tumbletile::Reflection
{
namespace
{

struct Member
{
    const std::type_info* type;
    MemberKind kind;
    std::string name;
    Accessor accessor;
};

std::vector<Member>& Members()
{
    static std::vector<Member> members;
    return members;
}

std::optional<std::any> TryAccess(Target target, MemberKind kind, std::string_view name, const Arguments& arguments)
{
    for (const auto& member : Members())
        if (*member.type == target.type && member.kind == kind && member.name == name)
            return Accessor(member.accessor)(target.address, arguments);
    return std::nullopt;
}

}

void Register(const std::type_info& type, MemberKind kind, std::string name, Accessor accessor)
{
    Members().push_back({&type, kind, std::move(name), std::move(accessor)});
}

const std::type_info* FindType(std::string_view typeName, bool unknownNamespace)
{
    for (const auto& member : Members())
        if (FullTypeName(*member.type) == typeName || (unknownNamespace && TypeName(*member.type) == typeName))
            return member.type;
    Log::Info(Format("Reflection: Failed to find type {0}", typeName));
    return nullptr;
}

std::optional<std::any> TryCall(Target target, std::string_view methodName, const Arguments& arguments)
{
    return TryAccess(target, MemberKind::Method, methodName, arguments);
}

std::any Access(Target target, MemberKind kind, std::string_view name, const Arguments& arguments)
{
    if (auto result = TryAccess(target, kind, name, arguments))
        return std::move(*result);
    const bool isField = kind == MemberKind::Field;
    const char* onObject =
        isField ? "Field {0} on object of type {1} not found" : "Method {0} on object of type {1} not found";
    const char* onType =
        isField ? "Static field {0} for type {1} not found" : "Static method {0} on type {1} not found";
    Log::Exception(ArgumentException(Format(target.address ? onObject : onType, name, FullTypeName(target.type))));
    return {};
}

}
