#pragma once

#include "device/analytics/firebase_analytics_sdk.h"
#include "runtime/json.h"

#include <string_view>

/// Where the local analytics services put what they are given.
namespace Tumbletile::Device::AnalyticsJournal
{

/// Adds a line to journal/analytics.jsonl. Throws when the setting SERVICE_fails is on, as a broken SDK would.
void WriteEvent(std::string_view service, std::string_view event, const EventParameters& parameters);

/// Adds a user property or a switch to journal/analytics_properties.jsonl.
void WriteProperty(std::string_view service, std::string_view name, const Json& value);

}
