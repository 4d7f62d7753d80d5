/*
 * Counts the launch at start, adds play time in five-second steps, and sends events as counters
 * reach milestones. The numbers live in the shared Data record, which is saved at start, at each
 * change of the minute and on quitting.
 */
#include "analytics/trackers/playtime_tracker.h"

#include "analytics/providers/manager.h"
#include "analytics/trackers/data.h"
#include "device/network.h"
#include "foundation/logging/debug.h"
#include "runtime/rounding.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

using Config::GroupAutoTracker;

/// An event that is sent when a counter stands on one of its milestones.
struct StepIdLong
{
    std::string_view idTemplate;
    std::span<const std::int64_t> possibleValues;

    void TrySend(Manager& manager, std::int64_t value) const
    {
        // Only an exact match sends: 10 minutes gives "zq_played_10_minutes", 11 gives nothing.
        if (std::ranges::count(possibleValues, value) > 0)
            manager.SendEvent(GroupAutoTracker, Format(idTemplate, value));
    }
};

constexpr std::int64_t Launches[] = {1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};
constexpr std::int64_t Minutes[] = {1, 2, 3, 4, 5, 10, 30};
constexpr std::int64_t Hours[] = {1, 2, 3, 4, 5, 10, 30, 50, 100, 500, 1000, 5000};
constexpr StepIdLong EventAppSession{"zq_app_session_{0}", Launches};
constexpr StepIdLong EventPlayedMinutes{"zq_played_{0}_minutes", Minutes};
constexpr StepIdLong EventPlayedHours{"zq_played_{0}_hours", Hours};

std::string GetInternetName()
{
    // The enum's value is the index, so the names must keep its order. A value above 2 makes at()
    // throw.
    return std::array{"offline", "mobile", "wifi"}.at(static_cast<std::size_t>(Device::InternetReachability()));
}

}

void PlaytimeTracker::OnStart()
{
    if (std::exchange(Data::Get().firstLaunch, false))
        SetPlayedSeconds(0);
    // Counted before sending, so the first launch is number 1. At the top of the range the count
    // stays put instead of overflowing.
    Data::Get().launchNumber = AddSaturated(Data::Get().launchNumber, 1);
    Data::Save();
    SendLaunch();
}

void PlaytimeTracker::OnUpdate()
{
    if (_meter.Tick())
        SetPlayedSeconds(Data::Get().playedSeconds + PlaytimeMeter::PlaytimeSendIntervalInSeconds);
}

void PlaytimeTracker::OnApplicationQuit()
{
    // Keeps the seconds played since the last full minute, which SetPlayedSeconds has not saved.
    Data::Save();
}

void PlaytimeTracker::SendLaunch()
{
    const int number = Data::Get().launchNumber;
    _manager->SendEvent(GroupAutoTracker, "zq_app_launch", {{"internet", GetInternetName()}, {"number", number}});
    if (!Config::SendDuplicatedSingleEvents)
        return;
    _manager->SendEvent(GroupAutoTracker, "zq_app_launch_internet_" + GetInternetName());
    EventAppSession.TrySend(*_manager, number);
}

void PlaytimeTracker::SetPlayedSeconds(std::int64_t seconds)
{
    // Going from 55 to 60 seconds moves the minute from 0 to 1 and reports; 60 to 65 stops at the
    // check below.
    const std::int64_t oldMinutes = std::exchange(Data::Get().playedSeconds, seconds) / 60;
    const std::int64_t minutes = seconds / 60;
    if (minutes == oldMinutes)
        return;

    Debug::LogFormat("Send {0} minutes. Time {1}", minutes, Time::Realtime());
    Data::Save();
    _manager->SetUserProperty("zq_played_minutes", ToText(minutes));
    if (!Config::SendDuplicatedSingleEvents)
        return;
    EventPlayedMinutes.TrySend(*_manager, minutes);
    // Without this check an hour's milestone would be sent again every minute of that hour. At
    // 3600 seconds, minutes go from 59 to 60 and hours from 0 to 1.
    if (minutes / 60 != oldMinutes / 60)
        EventPlayedHours.TrySend(*_manager, minutes / 60);
}

}
