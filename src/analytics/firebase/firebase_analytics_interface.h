#pragma once

#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

class IFirebaseCore;

/// The backend's analytics, for code that does not go through the analytics manager.
class IFirebaseAnalytics
{
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual Task<> Initialize(IFirebaseCore& firebaseCore) = 0;
    /// Waits until the backend is ready.
    virtual Task<> SetUserPropertyAsync(std::string name, std::string property) = 0;
};

}
