/*
 * Implements the games service on the device itself, with stored scores, rivals from a config
 * asset and failures that settings switch on. Scores, boards and player details need a successful
 * sign-in first, and the network at the time of the call. Answers go through one helper that
 * passes them to a worker later, where success means that there is no problem text. Submitted
 * scores and shown boards also go to the journal.
 */
#include "device/journal.h"
#include "device/later.h"
#include "device/leaderboards/games_service.h"
#include "device/leaderboards/leaderboard_screen.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "device/system_info.h"
#include "engine/assets/json_asset.h"

#include <algorithm>
#include <map>

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view JournalName = "leaderboards";

/// One of the other players on every board.
struct Rival
{
    std::string name;
    std::string avatar;
    std::int64_t score = 0;
    bool isFriend = false;

    // The keys are those of the rivals file, where `isFriend` is spelled `friend`.
    void Fields(JsonFields& field)
    {
        field("name", name);
        field("avatar", avatar);
        field("score", score);
        field("friend", isFriend);
    }
};

// Joins both choices into one line: weekly and friends give "This week · Friends" with the default
// texts.
Kit::Text ScopeText(LeaderboardTimespan timespan, LeaderboardCollection collection)
{
    Kit::Text period = Localized("leaderboard_all_time", "All time");
    if (timespan == LeaderboardTimespan::Daily)
        period = Localized("leaderboard_daily", "Today");
    if (timespan == LeaderboardTimespan::Weekly)
        period = Localized("leaderboard_weekly", "This week");
    const Kit::Text players = collection == LeaderboardCollection::Friends
                                  ? Localized("leaderboard_friends", "Friends")
                                  : Localized("leaderboard_public", "Everyone");
    return period.Resolve() + " · " + players.Resolve();
}

// The sign-in and the repaired availability last only as long as this object; the best scores are
// stored.
class LocalGamesService final : public GamesService
{
public:
    bool IsAvailable() const override { return _wasFixed || !Settings::IsOn("games_service_missing"); }

    void FixAvailability(Answer answer) override
    {
        // The outcome follows the network alone, and a fix outweighs the setting that makes the
        // service missing. A repeat while offline takes an earlier fix back.
        _wasFixed = Settings::Online();
        Reply(answer, NetworkProblem());
    }

    void SignIn(Answer answer) override
    {
        Problem problem = NetworkProblem();
        // Replaces the network's reason, so this text is what the caller reads even when offline.
        if (!IsAvailable() || Settings::IsOn("sign_in_fails"))
            problem = "The player could not be signed in.";
        // A failed attempt also signs out a player who was signed in before.
        _isSignedIn = !problem;
        Reply(answer, problem);
    }

    void SubmitScore(const std::string& leaderboardId, std::int64_t score) override
    {
        if (AccountProblem())
            return;
        // Keeps the best score, with 0 for a board not seen before: 120 followed by 80 leaves 120.
        // The journal still records the 80.
        _scores.Update([&](auto& scores) { scores[leaderboardId] = std::max(scores[leaderboardId], score); });
        Journal::Write(JournalName, Json::Object({{"submitted", leaderboardId}, {"score", score}}));
    }

    void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimespan timespan,
                         LeaderboardCollection collection, Answer answer) override
    {
        const Problem problem = AccountProblem();
        if (!problem)
        {
            // The screen opens at once, on the caller's thread, while the answer arrives later
            // from a worker.
            ShowLeaderboardScreen(ScopeText(timespan, collection), Entries(leaderboardId, collection));
            Journal::Write(JournalName, Json::Object({{"shown", leaderboardId},
                                                      {"timespan", static_cast<int>(timespan)},
                                                      {"collection", static_cast<int>(collection)}}));
        }
        Reply(answer, problem);
    }

    void GetPlayerId(Answer answer) override
    {
        Reply(answer, AccountProblem(), "g" + SystemInfo::DeviceUniqueIdentifier().substr(0, 20));
    }

    void GetPlayerDisplayName(Answer answer) override { Reply(answer, AccountProblem(), PlayerName()); }

private:
    using Problem = std::optional<std::string>;

    static std::string PlayerName()
    {
        return Settings::GetString("player_name", Localized("leaderboard_player", "You").Resolve());
    }

    static Problem NetworkProblem() { return Settings::Online() ? Problem() : "The network cannot be reached."; }
    // When both problems apply, the missing sign-in is the one reported.
    Problem AccountProblem() const { return _isSignedIn ? NetworkProblem() : "The player is not signed in."; }

    static void Reply(const Answer& answer, const Problem& problem, const std::string& value = {})
    {
        // Captures copies, because the caller's arguments may be gone when the worker runs this.
        // The text is the problem if there is one, and otherwise the value.
        LaterOnWorker([=] { answer(!problem, problem.value_or(value)); });
    }

    std::vector<LeaderboardEntry> Entries(const std::string& leaderboardId, LeaderboardCollection collection) const
    {
        // A board without a submitted score lists the player with 0.
        std::vector<LeaderboardEntry> entries = {{PlayerName(), "avatars/duck", _scores.Get()[leaderboardId], true}};
        for (const Rival& rival : Assets::Load<std::vector<Rival>>("config/device/leaderboard_rivals.json"))
        {
            // The public board includes friends as well; the friends' board leaves out everyone
            // else.
            if (rival.isFriend || collection == LeaderboardCollection::Public)
                entries.push_back({rival.name, rival.avatar, rival.score});
        }
        return entries;
    }

    StoredRecord<std::map<std::string, std::int64_t>> _scores{"leaderboard_scores"};
    bool _wasFixed = false;
    bool _isSignedIn = false;
};

}

std::unique_ptr<GamesService> GamesService::MakeLocal()
{
    return std::make_unique<LocalGamesService>();
}

}
