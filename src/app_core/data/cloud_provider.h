#pragma once

#include "app_core/modules/module_status.h"
#include "runtime/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

enum class AccountStatus
{
    Unknown,
    LoggedIn,
    LoggedOut,
    LoggedInAnotherAccount,
    LoggedOutFromCurrentAccount,
};
TUMBLETILE_ENUM_NAMES(AccountStatus, Unknown, LoggedIn, LoggedOut, LoggedInAnotherAccount, LoggedOutFromCurrentAccount);

/// Where the data cloud pushes its values, and pulls them from.
class ICloudProvider
{
public:
    virtual ~ICloudProvider() = default;

    /// Raised with the ids that changed elsewhere.
    Event<const std::vector<std::string>&> DataUpdated;
    Event<AccountStatus> AccountChanged;

    virtual void Initialize() = 0;
    /// A provider without accounts or a server has nothing to do in these two.
    virtual void TryToSignIn([[maybe_unused]] bool availableUi = true) {}
    virtual void Synchronize() {}

    virtual ModuleStatus GetModuleStatus() const = 0;
    virtual AccountStatus GetAccountStatus() const = 0;
    virtual bool IsAvailable() const = 0;

    virtual void SetData(const std::string& key, std::string_view data) = 0;
    /// Empty for an absent key.
    virtual std::string GetData(const std::string& key) const = 0;
    virtual void RemoveData(const std::string& key) = 0;
    virtual std::vector<std::string> GetAllIds() const = 0;
};

}
