#pragma once

#include "runtime/exception.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

/// Thrown by a module's start action to say that configuration has switched the module off.
class DisableModuleException : public Exception
{
};

/// Names the module in the crash report of a failed start.
class InitializeModuleException : public Exception
{
public:
    using Exception::Exception;
};

/// A module was used before it was ready.
class ModuleNotInitializedException : public Exception
{
public:
    explicit ModuleNotInitializedException(const std::type_info& module)
        : Exception(FullTypeName(module) + ": isn't initialized!")
    {
    }
};

}
