#pragma once

#include <string>

namespace Tumbletile
{

class DataManager;

/// Reports the start and the end of the hub's open level: to the crash keys, the service event hub and analytics.
namespace LevelAnalytics
{

inline constexpr const char* SuccessString = "success";
inline constexpr const char* QuitString = "quit";
inline constexpr const char* FailedTimeString = "failed_time";
inline constexpr const char* FailedBarString = "failed_bar";

/// After the boosters have been taken.
void SendStartLevelAnalyticEvent(DataManager& hub);

/// Before the level's outcome changes any record.
void SendLevelEndAnalyticEvent(DataManager& hub, const std::string& endReason);

}

}
