#include "foundation/reflection/reflection.h"

namespace Tumbletile::Reflection
{

std::vector<Member>& Members()
{
    static std::vector<Member> members;
    return members;
}

const Member* FindMember(Target target, MemberKind kind, std::string_view name)
{
    for (const Member& member : Members())
        if (*member.type == target.type && member.kind == kind && member.isStatic == !target.address &&
            member.name == name)
            return &member;
    return nullptr;
}

Accessor Find(Target target, MemberKind kind, std::string_view name)
{
    const Member* member = FindMember(target, kind, name);
    return member ? member->accessor : Accessor();
}

}
