#pragma once

#include "runtime/exception.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile::Device
{

/// A call to the backend failed.
class BackendException : public Exception
{
public:
    using Exception::Exception;
};

/// What each local call to the backend begins with: ends in a later frame, and throws if the setting `faultKey` is on.
Task<> BackendCall(std::string faultKey);

/// The same for a call that goes to the server: it takes longer, and fails offline too.
Task<> BackendRequest(std::string faultKey);

}
