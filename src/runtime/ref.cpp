/*
 * Ends the lifetime flag that references share with an object, and raises the errors for empty
 * references and untracked pointers.
 */
#include "runtime/ref.h"

#include "runtime/exception.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

Tracked::Tracked()
{
    _lifetime._alive = std::make_shared<bool>(true);
}

Tracked::~Tracked()
{
    EndLifetime();
}

void Detail::ThrowEmptyRef(const std::type_info& pointerType)
{
    std::string name = TypeName(pointerType);
    // The readable name of a pointer type ends in an asterisk, which is dropped.
    name.pop_back();
    throw NullReferenceException("Use of an empty or destroyed " + name);
}

const Lifetime& Detail::LifetimeOf(const Tracked* object)
{
    if (!object)
        throw ArgumentException("A Ref can only point at an object derived from Tracked");
    return object->GetLifetime();
}

}
