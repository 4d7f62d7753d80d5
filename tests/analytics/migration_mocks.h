/*
 * Supplies the migration tests with an iOS preferences store that is filled on construction and
 * with a custom-event counter that holds its totals in a member. A test hands these to the code it
 * exercises and can then read the resulting counts back through GetData.
 */
#pragma once

#include "analytics/custom_events/data.h"
#include "analytics/migration/native_preferences.h"
#include "engine/scene/time.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

/// The preferences of a player who opened the earlier app once, and for whom all its rules have fired.
class MockiOSPrefsSystem : public iOSNativeMigration::MemoryPrefsSystem
{
public:
    // The store is filled here, so a test can use the object as soon as it exists. Rule names,
    // integers, strings and doubles go in as separate groups because their values differ in type.
    MockiOSPrefsSystem()
    {
        // clang-format off
        const std::vector<std::string> ruleNames = {
            "evt_LD3_OpenAppD5", "evt_LD4_OpenAppD10", "evt_OpenAppD1", "evt_OpenAppD2", "evt_OpenAppD3",
            "evt_OpenAppD5", "evt_OpenAppD7", "evt_OpenAppD10", "evt_OpenAppD15", "evt_OpenAppD20",
            "evt_OpenAppD25", "evt_OpenAppD30", "evt_EGS1_LimitD1", "evt_EGS2_LimitD1", "evt_EGS2_LimitD2",
            "evt_EGS1_LimitD2", "event_5EndGame_BeforeD8", "evt_EGS5_LimitD8", "evt_MP30_LimitD2",
            "evt_LD2_IR75_LimitD2", "evt_LD6_IR75_LimitD8", "evt_IR75_LimitM60", "evt_IR5_LimitM60",
            "evt_EGS6_LimitD2", "L2_LimitD2", "evt_L5_IR75_LimitD10", "evt_L2_IR75_LimitD3", "evt_L2_IR75_LimitD5",
            "evt_LD2_IR01_LimitD2", "evt_LD5_IR75_AR75_LimitM120", "evt_LD5_L7_MP60_LimitD11",
            "evt_L2_EGS6_LimitD2", "evt_L2_MP30_LimitD2", "evt_L2_IR75_LimitD2", "evt_MP45_LimitD2",
        };
        // clang-format on
        InjectData({
            .customEventsValues = ruleNames,
            .integers = {{"ZQApStNOK", 1}, {"ZQApStNdpK", 1}, {"ZQApStmpk", 1}, {"ZQApStNGSK", 1}, {"ZQApStNGFK", 1}},
            .strings = {{"ZQApStLDOk", "20190918"}},
            .doubles = {{"ZQApStIDk", 1568735559.0}},
        });
    }
};

/// Counts and logs like the rule engine, but evaluates no rule and stores nothing.
class MockNativeCustomEvents : public ICustomEventLibIosMig
{
public:
    // Amounts add up per trigger: calls with 2 and then 3 raise its count by 5. The unnamed flag
    // has no effect.
    void IncreaseEvent(CustomEventTrigger eventType, int amount, bool) override
    {
        _data.events[eventType] += amount;
        Debug::LogFormat("[CEL Mock] IncreaseEvent: {0} amount {1} Time {2}\n", eventType, amount, Time::Now());
    }

    // Hands out the live counts by reference, so a change made through it is what the next
    // IncreaseEvent adds to.
    CustomEvents::Data& GetData() override { return _data; }
    void Save() override {}

private:
    CustomEvents::Data _data;
};

}
