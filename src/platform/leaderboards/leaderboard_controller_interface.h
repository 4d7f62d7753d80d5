/*
 * Defines what a platform's leaderboards must offer, with a helper for running callbacks that may
 * be empty. Implementations report results through those callbacks, not through return values.
 */
#pragma once

#include "runtime/enum_names.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tumbletile
{

enum class LeaderboardTimeScope
{
    Daily,
    Weekly,
    AllTime,
};
TUMBLETILE_ENUM_NAMES(LeaderboardTimeScope, Daily, Weekly, AllTime);

enum class LeaderboardUserScope
{
    Friends,
    Public,
};
TUMBLETILE_ENUM_NAMES(LeaderboardUserScope, Friends, Public);

/// A platform's leaderboards. `Setup` comes before all else. Callbacks run on the main thread, and any may be empty.
class ILeaderboardController
{
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    // Must be virtual, since `LeaderboardManager` deletes its controller through a pointer to this
    // interface.
    virtual ~ILeaderboardController() = default;

    virtual void Setup(TextAction onFailure, Action onSuccess) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(TextAction onFailure, Action onSuccess) = 0;
    // Both actions have the same type, so swapping them still compiles. Failure comes first.
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure,
                             Action onSuccess) = 0;
    virtual void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                                       LeaderboardUserScope userScope, TextAction onFailure, Action onSuccess) = 0;

    /// In these two the success comes first.
    virtual void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) = 0;
    virtual void GetPlayerId(TextAction onSuccess, TextAction onFailure) = 0;

protected:
    // Runs the callback at once on the current thread. The test is needed because calling an empty
    // `std::function` throws `std::bad_function_call`.
    template <class Callback, class... Values>
    static void Call(const Callback& callback, const Values&... values)
    {
        if (callback)
            callback(values...);
    }
};

}
