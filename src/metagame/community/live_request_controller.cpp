/*
 * Simulates a community in which invented players ask for lives and answer the player's request.
 * DoUpdate drives it: it loads the record once, brings the requests up to the present, adds new
 * ones at most once per local hour, and saves. Answers are drawn when a request is made and merely
 * counted as their time comes, so a long absence is caught up in a single update. Views learn of
 * changes through events, and all saved state sits in one record.
 */
#include "metagame/community/live_request_controller.h"

#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/community/generation_parameters.h"
#include "metagame/community/live_request_system_properties.h"
#include "metagame/config/game_configuration.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/storage/stored_json.h"
#include "platform/localization/localization_controller.h"
#include "runtime/random.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

namespace
{

/// Stored as ticks, with the smallest number for a date that is absent.
struct OptionalTicks
{
    static constexpr std::int64_t Absent = std::numeric_limits<std::int64_t>::min();

    static Json Write(const std::optional<DateTime>& date) { return date ? date->Ticks() : Absent; }

    static std::optional<DateTime> Read(const Json& json)
    {
        const auto ticks = FromJson<std::int64_t>(json);
        return ticks == Absent ? std::nullopt : std::optional(DateTime(ticks));
    }
};

/// The moment at which the hour of the local clock that holds `moment` began.
DateTime StartOfLocalHour(DateTime moment)
{
    // The detour through local time matters in zones with a half-hour offset: at 5:30 ahead, 10:10
    // UTC reads 15:40, and that hour began at 09:30 UTC.
    const DateTime reading = moment.ToLocalTime();
    return reading.Date().AddHours(reading.Hour()).ToUniversalTime();
}

/// A moment that a record of the earlier form holds as a reading of the local clock; "never" stays as it is.
void MakeUniversal(DateTime& reading)
{
    // Converting the mark for "never" could shift it, and the comparison in
    // CheckUserCanDoAnotherRequest would then miss it.
    if (reading != DateTime::MinValue())
        reading = reading.ToUniversalTime().WithKind(DateTimeKind::Unspecified);
}

void MakeUniversal(std::optional<DateTime>& reading)
{
    if (reading)
        MakeUniversal(*reading);
}

}

// Serves both reading and writing; what follows the early return repairs a record that has just
// been read. The quoted names are the stored format, so changing one loses that member of existing
// records.
void LiveRequestController::LiveRequestSaveData::Fields(JsonFields& field)
{
    field("BotRequests", botRequests);
    field("PlayerRequest", playerRequest);
    TicksField(field, "LastPlayerRequestDateInTicks", lastPlayerRequestTime);
    field("LastRequestGenerationDateInTicks", lastRequestGenerationDateTime, OptionalTicks());
    field("LastRequestUpdatedEventInTicks", lastRequestUpdateDateTime, OptionalTicks());
    field("LastBotNamesThatGaveHeartToUser", lastBotNamesThatGaveHeartToUser);
    // A record without the member holds readings of the local clock, which a change of zone or summer time would move;
    // they are taken to be of the zone at hand.
    if (field.IsReading())
        ticksAreUniversal = false;
    field("TicksAreUniversal", ticksAreUniversal);
    if (!field.IsReading())
        return;
    // Later code dereferences each request unchecked, including the conversion below.
    std::erase(botRequests, nullptr);
    if (ticksAreUniversal)
        return;
    // The list is a copy, but its pointers are shared, so the changes reach the record.
    for (const LiveRequest& request : GetAllRequests())
    {
        MakeUniversal(request->StartDateTime);
        MakeUniversal(request->EndDateTime);
    }
    MakeUniversal(lastPlayerRequestTime);
    MakeUniversal(lastRequestGenerationDateTime);
    MakeUniversal(lastRequestUpdateDateTime);
    // The next save then marks the record as converted, which keeps the shift from being applied
    // twice.
    ticksAreUniversal = true;
}

// Bounds each stored count of answers by what its schedule and the player's own help allow.
void LiveRequestController::LiveRequestSaveData::HoldToRange(RangeCheck& range)
{
    const auto hold = [&](const std::string& name, LiveRequestsSystem::Request& request) {
        const std::vector<int>& schedule = request.BotResponsesInSecondsSinceStart;
        // The player's help takes up one of the places, which leaves one fewer for simulated
        // answers.
        const int most =
            std::min(static_cast<int>(schedule.size()), MaxResponsesPerRequest - (request.UserResponded ? 1 : 0));
        // The count that the schedule implies: with answers at 600, 1800 and 4000 seconds and a
        // last update 2000 seconds after the start, it is 2. Without an earlier update it stays 0.
        int counted = 0;
        if (lastRequestUpdateDateTime)
        {
            const std::int64_t seconds = request.SecondsSinceStart(*lastRequestUpdateDateTime);
            counted = static_cast<int>(std::ranges::count_if(schedule, [&](int answer) { return answer <= seconds; }));
        }
        range(name, request.ValidatedBotResponsesCount, 0, std::max(most, 0),
              std::clamp(counted, 0, std::max(most, 0)));
    };
    for (std::size_t index = 0; index < botRequests.size(); ++index)
        hold(Format("BotRequests.{0}.ValidatedResponsesCount", index), *botRequests[index]);
    if (playerRequest)
        hold("PlayerRequest.ValidatedResponsesCount", *playerRequest);
}

std::vector<LiveRequest> LiveRequestController::LiveRequestSaveData::GetAllRequests() const
{
    // A copy, so callers can change the record's list while they go through this one.
    std::vector<LiveRequest> all = botRequests;
    if (playerRequest)
        all.push_back(playerRequest);
    return all;
}

LiveRequestController::LiveRequestController(std::vector<std::string> names)
{
    for (std::string& name : names)
    {
        // A repeated name would otherwise be drawn more often than the rest.
        if (std::ranges::count(_names, name) == 0)
            _names.push_back(std::move(name));
    }
}

DateTime LiveRequestController::Now()
{
    return AppTime::Get()->CurrentInstant();
}

const LiveRequestSystemProperties& LiveRequestController::Properties()
{
    return *GameConfiguration::Get().liveRequestProperties;
}

void LiveRequestController::Load()
{
    // Without a usable stored record the simulation starts from an empty one.
    _data = LoadStored<LiveRequestSaveData>(SAVE_KEY).value_or(LiveRequestSaveData());
    _isLoaded = true;
}

void LiveRequestController::Save() const
{
    Prefs::SetString(SAVE_KEY, ToJsonText(_data));
}

std::vector<LiveRequest> LiveRequestController::GetAllBotAndPlayerRequestsList() const
{
    return _data.GetAllRequests();
}

void LiveRequestController::DoUpdate()
{
    // An update saves, which must not put an empty record over the stored one.
    if (!_isLoaded)
        Load();

    // One reading of the clock serves the whole update, so that its steps agree on what is due.
    const DateTime now = Now();

    // After the clock was set far back, the stored schedules would keep the community silent until it had caught up.
    if (_data.lastRequestUpdateDateTime.value_or(now) - now > TimeSpan::FromDays(1))
        DropSchedules();
    // Comes before generation because removing finished requests frees room for new ones.
    UpdateRequests(now);
    if (IsGenerationDue(now))
    {
        GenerateBotRequests(now);
        // New requests may have started in the past; this pass activates them and counts the
        // answers already due.
        UpdateRequests(now);
    }
    Save();
}

void LiveRequestController::DropSchedules()
{
    // Kept aside because the reset empties the record, and listeners still have to hear which
    // requests are gone.
    const std::vector<LiveRequest> dropped = GetAllBotAndPlayerRequestsList();
    // This also forgets the last generation, so the same update makes new requests, and the
    // player's last request, which ends the wait for another.
    _data = {};
    for (const LiveRequest& request : dropped)
        OnRequestDeletedEvent.Invoke(request);
}

// Brings each request up to `now`, then removes the finished ones. Removal waits until after the
// loop, and the deletion events until all are out of the list, so that listeners see its final
// form.
void LiveRequestController::UpdateRequests(DateTime now)
{
    std::vector<LiveRequest> deleted;
    for (const LiveRequest& request : GetAllBotAndPlayerRequestsList())
    {
        // Runs before the checks for the end, so that answers which fell due before a request
        // ended still count, and while the player's request is still recognisable as such.
        const bool changed = Advance(request, now);
        const bool isPlayers = request == _data.playerRequest;
        const bool hasEnded = request->EndDateTime <= now;
        const bool isComplete = request->GetTheNumberOfResponses() >= MaxResponsesPerRequest;
        // A player's request that merely ran out is cleared below without a deletion event; a
        // complete one raises it.
        if (isComplete || (hasEnded && !isPlayers))
            deleted.push_back(request);
        if (isPlayers && (hasEnded || isComplete))
            _data.playerRequest = nullptr;

        // ForceUpdate reports a change that Advance does not see, namely the player's help.
        if (changed || request->ForceUpdate)
        {
            OnRequestUpdatedEvent.Invoke(request);
            request->ForceUpdate = false;
        }
    }

    for (const LiveRequest& request : deleted)
        std::erase(_data.botRequests, request);
    for (const LiveRequest& request : deleted)
        OnRequestDeletedEvent.Invoke(request);
    _data.lastRequestUpdateDateTime = now;
}

bool LiveRequestController::Advance(const LiveRequest& request, DateTime now)
{
    bool changed = false;
    // A simulated request can be made with a start in the future and stays inactive until then.
    if (!request->IsActive && request->SecondsSinceStart(now) >= 0)
    {
        request->IsActive = true;
        changed = true;
    }
    // Handles all answers that have fallen due since the last update, not just one. Raising the
    // count inside the loop is what moves it on to the next answer.
    while (request->IsResponseDue(now) && request->GetTheNumberOfResponses() < MaxResponsesPerRequest)
    {
        // Each answer to the player's own request is worth one life; answers to the others only
        // raise their count.
        if (request == _data.playerRequest)
            AddLifeToBank(GetRandomBotNameExceptLatestOnes());
        ++request->ValidatedBotResponsesCount;
        Debug::Log(Format("Request Responses updated to  : {0} <= {1}", request->ValidatedBotResponsesCount,
                          request->EndDateTime));
        changed = true;
    }
    return changed;
}

bool LiveRequestController::IsGenerationDue(DateTime now) const
{
    const auto& last = _data.lastRequestGenerationDateTime;
    // After a generation at 14:05, 14:50 is too early, as its hour began at 14:00; 15:01 is due,
    // as 15:00 is later than 14:05. Several missed hours still lead to a single generation.
    return !last || StartOfLocalHour(now) > *last;
}

void LiveRequestController::GenerateBotRequests(DateTime now)
{
    const int room = MaxActiveRequests - static_cast<int>(_data.botRequests.size());
    // The smaller number wins; without room the loop below does nothing.
    const int count = std::min(GenerationParameters::GetNumRequestsToGenerate(now.ToLocalTime().Hour()), room);
    for (int made = 0; made < count; ++made)
    {
        const LiveRequest request = GenerateRequestForDate(now, false);
        // Added before the next one is drawn, so that its name counts as taken.
        _data.botRequests.push_back(request);
        OnRequestCreatedEvent.Invoke(request);
    }
    // Set after the loop, since DrawBotRequestStart still needs the previous value, and set even
    // when nothing was made, so that the next try waits for a new hour.
    _data.lastRequestGenerationDateTime = now;
}

LiveRequest LiveRequestController::GenerateRequestForDate(DateTime date, bool isPlayer) const
{
    const auto request = std::make_shared<LiveRequestsSystem::Request>();
    request->Name = GetRandomBotNameExcludingCurrentOnes();
    request->StartDateTime = isPlayer ? date : DrawBotRequestStart(date);
    request->EndDateTime = request->StartDateTime.AddHours(Properties().RequestLifeTimeHours);
    // The whole schedule is fixed here and saved with the request, so a restart does not change
    // when answers come.
    request->BotResponsesInSecondsSinceStart = GenerationParameters::DrawResponseSchedule(
        request->StartDateTime, request->EndDateTime, NumEventsPerTimeline, MaxResponsesPerRequest);
    return request;
}

DateTime LiveRequestController::DrawBotRequestStart(DateTime date) const
{
    // The offset counts from the start of the hour, not from the present: at 14:20, an offset of
    // 30 gives 14:30 and one of -10 gives 13:50.
    const int offset = Random::Range(-MaxRequestStartLeftOffsetMinutes, MaxRequestStartRightOffsetMinutes);
    const DateTime start = StartOfLocalHour(date).AddMinutes(offset);
    const bool isBeforeLastUpdate = _data.lastRequestUpdateDateTime && start < *_data.lastRequestUpdateDateTime;
    // DoUpdate has just set the last update to the present, so a start that has already passed is
    // replaced by the moment of the previous generation, if there was one.
    return isBeforeLastUpdate ? _data.lastRequestGenerationDateTime.value_or(start) : start;
}

void LiveRequestController::UserHelpedRequest(const LiveRequest& request)
{
    // Both marks are set before the update below, so that it counts the help, reports the change
    // and removes the request if this completed it.
    request->UserResponded = true;
    request->ForceUpdate = true;
    // Not part of the saved record, so the count lasts only as long as this controller.
    ++_coins;
    OnCoinsAdded.Invoke();
    UpdateRequests(Now());
    Save();
}

// Replaces any earlier request of the player and raises no creation event. It saves without
// loading, so the record has to be loaded beforehand.
void LiveRequestController::GeneratePlayerRequest()
{
    const DateTime now = Now();
    _data.playerRequest = GenerateRequestForDate(now, true);
    _data.lastPlayerRequestTime = now;
    Save();
}

UserLifeRequestState LiveRequestController::GetCurrentPlayerRequestState() const
{
    using enum UserLifeRequestState;
    // The order decides: a full bank hides a running request, and a running request hides the wait
    // for the next one.
    if (LivesBankController::Get()->IsFull())
        return LIVE_BANK_FULL;
    if (_data.playerRequest)
        return IS_WAITING_FOR_LIVES;
    return CheckUserCanDoAnotherRequest() ? CAN_ASK_FOR_LIVES : IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME;
}

bool LiveRequestController::CheckUserCanDoAnotherRequest() const
{
    const bool neverAsked = _data.lastPlayerRequestTime == DateTime::MinValue();
    return neverAsked || TimeUntilPlayerCanGenerateAnotherRequest() <= TimeSpan::Zero();
}

TimeSpan LiveRequestController::TimeUntilPlayerRequestExpires() const
{
    // The configured lifetime may have changed since the request was made.
    if (_data.playerRequest)
        return _data.playerRequest->EndDateTime - Now();
    // Without a request, the time is counted from the last one made: asked three hours ago with a
    // lifetime of four, one hour is left. It turns negative once that time has passed.
    return _data.lastPlayerRequestTime - Now() + TimeSpan::FromHours(Properties().RequestLifeTimeHours);
}

TimeSpan LiveRequestController::TimeUntilPlayerCanGenerateAnotherRequest() const
{
    // Asked at 10:00 with a wait of four hours, 13:00 gives one hour; from 14:00 on the result is
    // zero or less, which allows a new request.
    return _data.lastPlayerRequestTime - Now() + TimeSpan::FromHours(Properties().HoursTillNextUserRequest);
}

void LiveRequestController::AddLifeToBank(const std::string& senderName)
{
    auto& latest = _data.lastBotNamesThatGaveHeartToUser;
    latest.push_back(senderName);
    // Remembering as many senders as a request can have answers keeps a name from helping twice
    // with the same request.
    while (std::ssize(latest) > MaxResponsesPerRequest)
        latest.pop_front();

    const std::string sender = LocalizationController::Get("dez_lives_request_sent_you", "{0} sent you", senderName);
    LivesBankController::Get()->GiveOneLifeToBank({.sender = sender, .amount = 1}, true);
}

std::string LiveRequestController::GetRandomBotNameExcludingCurrentOnes() const
{
    return PickName([this](const std::string& name) {
        return std::ranges::count(_data.botRequests, name, &LiveRequestsSystem::Request::Name) > 0;
    });
}

std::string LiveRequestController::GetRandomBotNameExceptLatestOnes() const
{
    return PickName([this](const std::string& name) {
        return std::ranges::count(_data.lastBotNamesThatGaveHeartToUser, name) > 0;
    });
}

// Draws evenly from the names that `isTaken` does not reject. There must be more names than can be
// taken at once, or the draw gets an empty list.
std::string LiveRequestController::PickName(const std::function<bool(const std::string&)>& isTaken) const
{
    std::vector<std::string> candidates = _names;
    std::erase_if(candidates, isTaken);
    return Random::Pick(candidates);
}

}
