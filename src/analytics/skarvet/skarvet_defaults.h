#pragma once

#include "engine/host/application.h"
#include "runtime/time_span.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// The device and program facts that fill the client-init record and label the health metrics. They come from the
/// device layer, and are read each time they are asked for.
namespace SkarvetDefaults
{

/// The version of the analytics client, in four parts.
inline constexpr std::string_view ModuleVersion = "6.5.0.0";

std::string BundleId();
std::string ClientGameVersion();
/// The version of the client followed by "-engine".
std::string ClientModuleVersion();
std::string DeviceArchitecture();
double DeviceDisplayHeight();
double DeviceDisplayWidth();
std::string DeviceLanguage();
std::string DeviceName();
int DeviceNrCores();
std::int64_t DeviceRam();
std::string OsVersion();
std::string VendorId();
std::string Platform();
/// Such as "GMT+05:30"; a zero offset is "GMT+00:00".
std::string Timezone();

/// The two-letter code of a language; "--" for Hindi and "??" for one without a code.
std::string GetSystemLanguage(SystemLanguage language);
std::string GetPlatform(RuntimePlatform platform);
std::string TimezoneOf(TimeSpan offsetFromUtc);

/// Whether the advertising identifier comes from the library's companion on Android: an engine released after 2018.
bool ShouldUseCustomDeviceIdImplementation();
/// The year from the first four characters of an engine version; 2020 when they are no number.
int EngineReleaseYear(std::string_view engineVersion);

/// Each calls back once, on a worker: with the advertising identifier, which is empty when the device has none, or
/// whether advertising tracking is allowed.
void DeviceId(std::function<void(std::string)> callback);
void AdvertisingTrackingEnabled(std::function<void(bool)> callback);

bool IsDeviceIdValid(std::string_view deviceId);
void TryReportException(std::string_view methodName, std::string_view exceptionName);
void ReportDeviceId(std::string_view deviceId, std::string_view adTrackingState);

/// "success", "limited", "error" or "unknown".
std::string DeviceIdResult(std::string_view deviceId, std::string_view adTrackingState);

/// The first three parts of a version, such as 6.5.0 of 6.5.0.0-engine; missing parts are empty.
std::string FilteredVersion(std::string_view moduleVersion);
std::string GetVersionPart(std::string_view moduleVersion, int index);

}

}
