#pragma once

#include "foundation/singletons/singleton.h"
#include "runtime/event.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

/// Fetches this installation's token and then its id, once for each launch.
class FirebaseInstallations : public Singleton<FirebaseInstallations>
{
public:
    /// What stands for a value that could not be had.
    static constexpr std::string_view EmptyToken = "EmptyToken";
    static constexpr std::string_view EmptyId = "EmptyId";

    /// Each is raised once, with the final value.
    Event<const std::string&> OnTokenReady;
    Event<const std::string&> OnIdReady;

    /// Empty until fetched.
    const std::string& Token() const { return _token; }
    const std::string& Id() const { return _id; }

    Task<> InitializeAsync();

private:
    std::string _token;
    std::string _id;
};

}
