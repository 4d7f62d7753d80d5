#pragma once

#include "runtime/enum_names.h"

#include <string>

namespace Tumbletile
{

enum class ModuleStatus
{
    WaitingInitialization,
    Initializing,
    Ready,
    Error,
    /// Usable, with a problem.
    Warning,
    /// Switched off by configuration, and never started again.
    Disabled,
};
TUMBLETILE_ENUM_NAMES(ModuleStatus, WaitingInitialization, Initializing, Ready, Error, Warning, Disabled);

/// A service that reports its state. An interface that a `Module` implements derives from this one virtually.
class IModuleStatus
{
public:
    virtual ~IModuleStatus() = default;
    virtual ModuleStatus Status() const = 0;
};

/// A service that may be told its state by whoever starts it.
class IModuleStatusSetter
{
public:
    virtual ~IModuleStatusSetter() = default;

    /// True for a module that refuses a status from outside.
    virtual bool UseInternalStatus() const = 0;
    virtual void SetStatusFromOutside(ModuleStatus status) = 0;
};

namespace ModuleStatusHelper
{

/// Throws `ModuleNotInitializedException` for every status but `Ready`.
void AssertReadyStatus(const IModuleStatus& module);

std::string ToStringColored(ModuleStatus status);

}

}
