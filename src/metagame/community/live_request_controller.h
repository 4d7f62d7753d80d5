#pragma once

#include "engine/scene/component.h"
#include "metagame/community/request.h"
#include "runtime/event.h"

#include <deque>
#include <functional>
#include <optional>

namespace Tumbletile
{

class AppTime;
class LiveRequestSystemProperties;
class RangeCheck;
class LivesBankController;

/// Whether the player may ask for lives, and if not, why.
enum class UserLifeRequestState
{
    CAN_ASK_FOR_LIVES,
    IS_WAITING_FOR_LIVES,
    IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME,
    IS_FULL_LIVES,
    LIVE_BANK_FULL,
};

/// Simulates the lives community: it invents players who ask for lives, and others who answer the player's request by
/// putting lives into the bank. It counts no time itself; each update compares the clock with the stored schedules.
/// Its moments are the game's in UTC, so that no change of zone or summer time lengthens or shortens a request or the
/// wait for the next; only the hours at which the simulated players are about are the local clock's.
class LiveRequestController : public Component
{
public:
    static constexpr std::string_view SAVE_KEY = "LIVE_REQUEST_SAVE_KEY";
    static constexpr int MaxActiveRequests = 5;
    static constexpr int MaxRequestStartLeftOffsetMinutes = 60;
    static constexpr int MaxRequestStartRightOffsetMinutes = 60;
    static constexpr int NumEventsPerTimeline = 60;
    static constexpr int MaxResponsesPerRequest = 5;

    /// There must be more names than requests can be open, and than a request takes responses.
    explicit LiveRequestController(std::vector<std::string> names);

    /// Raised for the simulated players' requests only.
    Event<LiveRequest> OnRequestCreatedEvent;
    Event<LiveRequest> OnRequestUpdatedEvent;

    /// May also name the player's request.
    Event<LiveRequest> OnRequestDeletedEvent;
    Event<> OnCoinsAdded;

    /// In the order of their making.
    const std::vector<LiveRequest>& BotRequests() const { return _data.botRequests; }

    /// Null while the player has none open.
    const LiveRequest& PlayerRequest() const { return _data.playerRequest; }
    std::vector<LiveRequest> GetAllBotAndPlayerRequestsList() const;

    void Load();
    void Save() const;

    /// Catches up with the clock, and makes new requests if this is the first update in its hour.
    void DoUpdate();

    /// The caller grants the coin.
    void UserHelpedRequest(const LiveRequest& request);

    void GeneratePlayerRequest();
    UserLifeRequestState GetCurrentPlayerRequestState() const;
    bool CheckUserCanDoAnotherRequest() const;

    /// Both are negative once the moment has passed.
    TimeSpan TimeUntilPlayerRequestExpires() const;
    TimeSpan TimeUntilPlayerCanGenerateAnotherRequest() const;

    /// A moment in UTC.
    DateTime D_GetSimulationDateTime() const { return Now(); }

    /// The helps given since this controller was made.
    int D_GetEarnedCoins() const { return _coins; }

    /// Only updates: the clock has its own debug operations.
    void D_AddSimulationDateTimeSeconds([[maybe_unused]] int seconds) { DoUpdate(); }

private:
    struct LiveRequestSaveData
    {
        std::vector<LiveRequest> botRequests;
        LiveRequest playerRequest;
        DateTime lastPlayerRequestTime;
        std::optional<DateTime> lastRequestGenerationDateTime;
        std::optional<DateTime> lastRequestUpdateDateTime;

        /// Oldest first.
        std::deque<std::string> lastBotNamesThatGaveHeartToUser;

        /// Whether the moments above are in UTC, as every record written since they are; earlier ones hold readings
        /// of the local clock.
        bool ticksAreUniversal = true;

        void Fields(JsonFields& field);
        /// A request counts no more of its simulated players' answers than its schedule holds, nor than complete it
        /// with the player's help. A count outside them is of the answers due by the last update, which counted them,
        /// so that none is counted, or gives the player a life, again.
        void HoldToRange(RangeCheck& range);
        std::vector<LiveRequest> GetAllRequests() const;
    };

    static DateTime Now();
    static const LiveRequestSystemProperties& Properties();

    void DropSchedules();
    void UpdateRequests(DateTime now);

    /// Returns whether the request changed.
    bool Advance(const LiveRequest& request, DateTime now);
    bool IsGenerationDue(DateTime now) const;
    void GenerateBotRequests(DateTime now);
    LiveRequest GenerateRequestForDate(DateTime date, bool isPlayer) const;
    DateTime DrawBotRequestStart(DateTime date) const;
    void AddLifeToBank(const std::string& senderName);

    std::string GetRandomBotNameExcludingCurrentOnes() const;
    std::string GetRandomBotNameExceptLatestOnes() const;
    std::string PickName(const std::function<bool(const std::string&)>& isTaken) const;

    std::vector<std::string> _names;
    LiveRequestSaveData _data;
    int _coins = 0;
    bool _isLoaded = false;
};

}
