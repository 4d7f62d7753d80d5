#pragma once

#include "runtime/json_record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tumbletile
{

/// What the notifications module keeps across launches.
struct NotificationsRecord
{
    static constexpr std::string_view DataSaveId = "local_notifications_data";
    /// The key of the previous version, as it was spelled.
    static constexpr std::string_view OldDataSaveId = "local_notofications";

    /// How often the schedule was built in one hour of the day, in UTC.
    struct HourCount
    {
        int hour = 0;
        int count = 0;

        void Fields(JsonFields& field);
    };

    struct Notification
    {
        int messageId = 0;
        /// `DateTime::ToBinary` of a local time.
        std::int64_t fireTime = 0;

        void Fields(JsonFields& field);
    };

    std::vector<HourCount> appOpenedHourCounter = {};
    /// In the order of time.
    std::vector<Notification> scheduledNotifications = {};
    /// The latest recorded notification whose time has passed.
    int targetMessageId = -1;
    int countOfOpenAppByNotification = 0;

    void Fields(JsonFields& field);

    /// Converts the previous version's record if there is one. What cannot be read starts afresh.
    static NotificationsRecord Load();
    void Save() const;

    /// Counts one more use in that hour, and gives the most frequent hour once it has proved a habit.
    std::optional<int> CountHour(int utcHour);
    void UpdateTargetMessage();
};

}
