#pragma once

#include "runtime/event.h"
#include "runtime/json_record.h"

#include <string>
#include <string_view>

/// The facts and faults of the device, from device.json in the data folder; docs/device.md lists the keys. Read a
/// setting each time it matters, since the driver can change it while the game runs. Usable from any thread.
namespace Tumbletile::Device::Settings
{

/// Hands a setting to `read` if it is there. What `read` throws is logged, once for the key, and makes this false.
bool With(std::string_view key, const std::function<void(const Json&)>& read);

/// A setting that is absent reads as the fallback. So does one of the wrong type, after one line in the log.
template <class T>
T Get(std::string_view key, T fallback)
{
    With(key, [&](const Json& json) { fallback = FromJson<T>(json, JsonMode::Strict); });
    return fallback;
}

/// A switch that is off unless set, as every failure mode is.
bool IsOn(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");

/// The setting `online`. Whatever would use the network fails while this is false.
bool Online();

/// Changes a setting for the rest of this launch; null removes it. The file stays as it is.
void Set(std::string_view key, Json value);

/// The same for a value as typed: JSON if it is that, and else a string.
void SetFromText(std::string_view key, std::string_view text);

/// Raised with the key after `Set`, on its thread.
Event<const std::string&>& OnChanged();

}
