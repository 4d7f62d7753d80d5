#pragma once

#include "foundation/singletons/singleton.h"
#include "runtime/task.h"

#include <atomic>
#include <string>
#include <string_view>

namespace Tumbletile
{

class IFirebaseCore;

/// Crash reports. Their collection follows the advertising consent. Any thread may report: each operation waits until
/// the backend is ready, and need not be awaited.
class FirebaseCrashlytics : public Singleton<FirebaseCrashlytics>
{
public:
    static constexpr int AwaitReadyMillisecondsDelay = 50;

    bool IsReady() const;
    Task<> InitializeAsync(const IFirebaseCore& firebaseCore);

    Task<> LogAsync(std::string message) const;
    /// Records a non-fatal error: `std::current_exception()`, or `std::make_exception_ptr(error)`.
    Task<> LogExceptionAsync(std::exception_ptr exception) const;
    Task<> SetUserIdAsync(std::string identifier) const;
    Task<> SetCustomKeyAsync(std::string_view key, std::string value) const;

private:
    Task<> WhenReady(std::function<void()> report) const;

    std::atomic<const IFirebaseCore*> _firebaseCore = nullptr;
};

}
