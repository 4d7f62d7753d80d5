/*
 * Supplies device, program and platform facts for the analytics records and looks up the
 * advertising identifier away from the caller. The simple getters pass on a device-layer value,
 * some of them through a mapper such as TimezoneOf that depends on its argument alone. DeviceId
 * and AdvertisingTrackingEnabled first ask ShouldUseCustomDeviceIdImplementation, then queue
 * either a fixed answer or a query to the companion, whose JSON answers MemberOf takes apart. A
 * failed query ends as a log warning and a sampled counter, and the callback still runs. The one
 * value kept between calls is the result of the engine-version check.
 */
#include "analytics/skarvet/skarvet_defaults.h"

#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_datadog.h"
#include "device/advertising/advertising_id_companion.h"
#include "device/native/native_utility.h"
#include "device/system_info.h"
#include "foundation/core/json/lenient_json.h"
#include "runtime/format.h"
#include "runtime/jobs.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

namespace Tumbletile::SkarvetDefaults
{

namespace
{

constexpr std::string_view EngineAdvertisingIdRequest = "RequestAdvertisingIdentifierAsync";

/// The text of a member of the companion's answer. Throws when the answer is no object or lacks the member.
std::string MemberOf(const std::string& answer, std::string_view member)
{
    namespace CoreJson = Tarvella::Core::Json;
    // The parsed value must stay alive in this local, because the map pointer and the loop's
    // references point into it.
    const CoreJson::Value value = CoreJson::Deserialize(answer);
    const auto* object = std::get_if<CoreJson::Map>(&value);
    if (!object)
        throw FormatException("The companion's answer is no JSON object");
    for (const auto& [key, found] : *object)
    {
        if (key == member)
        {
            // A member that is there but holds something other than text, such as null or a
            // number, counts as lacking and ends in the throw below.
            if (const auto* text = std::get_if<std::string>(&found))
                return *text;
            break;
        }
    }
    throw FormatException(Format("The companion's answer lacks \"{0}\"", member));
}

// Both lookups log through this, so a failed tracking query also carries the wording about the
// advertising id.
void WarnOfFailure(const std::exception& failure)
{
    Skarvet::Instance().Logger().Warning(std::string("Exception caught when trying to obtain Google Advertising Id:") +
                                         failure.what());
}

void WarnOfUnsupportedCall()
{
    Skarvet::Instance().Logger().Warning("Unsupported call to " + std::string(EngineAdvertisingIdRequest));
}

}

std::string BundleId()
{
    return Application::Identifier();
}

std::string ClientGameVersion()
{
    return Application::Version();
}

std::string ClientModuleVersion()
{
    return std::string(ModuleVersion) + "-engine";
}

// The value is the model that SystemInfo reports. DeviceName asks NativeUtility instead, so the
// two may differ on the same device.
std::string DeviceArchitecture()
{
    return Device::SystemInfo::DeviceModel();
}

double DeviceDisplayHeight()
{
    return Device::SystemInfo::ScreenHeightPixels();
}

double DeviceDisplayWidth()
{
    return Device::SystemInfo::ScreenWidthPixels();
}

std::string DeviceLanguage()
{
    return GetSystemLanguage(Application::Language());
}

std::string DeviceName()
{
    return Device::NativeUtility::Get().GetDeviceModel();
}

int DeviceNrCores()
{
    return Device::SystemInfo::ProcessorCount();
}

// The figure is in megabytes, not bytes.
std::int64_t DeviceRam()
{
    return static_cast<std::int64_t>(Device::SystemInfo::MemoryMegabytes());
}

// The device's version is a number, so 33 becomes "Android OS API-33". The prefix is fixed and
// does not depend on Platform().
std::string OsVersion()
{
    return "Android OS API-" + std::to_string(Device::NativeUtility::Get().GetDeviceOsVersion());
}

std::string VendorId()
{
    // Only iOS has a vendor identifier of its own.
    return Application::Identifier();
}

std::string Platform()
{
    return GetPlatform(Application::Platform());
}

std::string Timezone()
{
    return TimezoneOf(Device::SystemInfo::UtcOffset());
}

std::string GetSystemLanguage(SystemLanguage language)
{
    using enum SystemLanguage;
    switch (language)
    {
    case Afrikaans:
        return "af";
    case Arabic:
        return "ar";
    case Basque:
        return "eu";
    case Belarusian:
        return "be";
    case Bulgarian:
        return "bg";
    case Catalan:
        return "ca";
    case Chinese:
        return "zh";
    case Czech:
        return "cs";
    case Danish:
        return "da";
    case Dutch:
        return "nl";
    case English:
        return "en";
    case Estonian:
        return "et";
    case Faroese:
        return "fo";
    case Finnish:
        return "fi";
    case French:
        return "fr";
    case German:
        return "de";
    case Greek:
        return "el";
    case Hebrew:
        return "he";
    case Hungarian:
        return "hu";
    case Icelandic:
        return "is";
    case Indonesian:
        return "id";
    case Italian:
        return "it";
    case Japanese:
        return "ja";
    case Korean:
        return "ko";
    case Latvian:
        return "lv";
    case Lithuanian:
        return "lt";
    case Norwegian:
        return "no";
    case Polish:
        return "pl";
    case Portuguese:
        return "pt";
    case Romanian:
        return "ro";
    case Russian:
        return "ru";
    case SerboCroatian:
        return "sr";
    case Slovak:
        return "sk";
    case Slovenian:
        return "sl";
    case Spanish:
        return "es";
    case Swedish:
        return "sv";
    case Thai:
        return "th";
    case Turkish:
        return "tr";
    case Ukrainian:
        return "uk";
    case Vietnamese:
        return "vi";
    // Both written forms share the code of plain Chinese, so the record does not tell them apart.
    case ChineseSimplified:
        return "zh";
    case ChineseTraditional:
        return "zh";
    // The service has always received this for Hindi, and its reports are keyed on it.
    case Hindi:
        return "--";
    case Unknown:
        break;
    }
    return "??";
}

std::string GetPlatform(RuntimePlatform platform)
{
    switch (platform)
    {
    case RuntimePlatform::Android:
        return "android";
    case RuntimePlatform::IPhonePlayer:
        return "ios";
    // The Linux editor has no word of its own.
    case RuntimePlatform::Editor:
        break;
    }
    return "?";
}

// The sign is taken first and the size of the offset separately, since a negative count of minutes
// would put a second sign into both number fields. An offset of minus three and a half hours gives
// 210 minutes, then 210 / 60 = 3 and 210 % 60 = 30, hence "GMT-03:30". Seconds are dropped.
std::string TimezoneOf(TimeSpan offsetFromUtc)
{
    const bool isBehind = offsetFromUtc < TimeSpan();
    const std::int64_t minutes = std::abs(offsetFromUtc.Ticks()) / TimeSpan::TicksPerMinute;
    return Format("GMT{0}{1:D2}:{2:D2}", isBehind ? "-" : "+", minutes / 60, minutes % 60);
}

// "2019.4.1f1" gives 2019. Text shorter than four characters is answered before the cut, and the
// fallback of 2020 lies above the limit of 2018, so an unreadable version counts as a new engine.
int EngineReleaseYear(std::string_view engineVersion)
{
    if (engineVersion.size() < 4)
        return 2020;
    return TryParse<int>(engineVersion.substr(0, 4)).value_or(2020);
}

bool ShouldUseCustomDeviceIdImplementation()
{
    // Worked out on the first call and kept, as the engine version cannot change while the program
    // runs. Initialisation of a local static is thread-safe in C++.
    static const bool useCustom = EngineReleaseYear(Application::EngineVersion()) > 2018;
    return Application::Platform() == RuntimePlatform::Android && useCustom;
}

void DeviceId(std::function<void(std::string)> callback)
{
    if (!ShouldUseCustomDeviceIdImplementation())
    {
        // This engine has no request of its own for the identifier. An empty one tells the record that there is
        // none, where the warning itself would have been sent as the device's id.
        WarnOfUnsupportedCall();
        // Even the fixed answer goes through the queue, so the callback does not run inside the
        // caller's own call.
        Jobs::Enqueue([callback = std::move(callback)] { callback(""); });
        return;
    }
    Jobs::Enqueue([callback = std::move(callback)] {
        // Both strings live outside the try so that the catch can report whatever was read before
        // the failure. If the tracking answer was read and the advertising one failed, the state
        // is known and the identifier is still empty.
        std::string identifier;
        std::string trackingState;
        try
        {
            auto& companion = Device::AdvertisingIdCompanion::Get();
            const std::string tracking = companion.IsAdTrackingEnabled();
            trackingState = MemberOf(tracking, "adTrackingState");
            const std::string advertising = companion.GetAdvertisingId();
            identifier = MemberOf(advertising, "advertisingId");
            // The "exception" members are read only after the identifier is stored, so an answer
            // without one still hands the identifier to the callback. The member must be present
            // as text; empty text means that nothing went wrong and sends no metric.
            TryReportException("DeviceId", MemberOf(tracking, "exception"));
            TryReportException("DeviceId", MemberOf(advertising, "exception"));
            ReportDeviceId(identifier, trackingState);
        }
        catch (const std::exception& failure)
        {
            WarnOfFailure(failure);
            TryReportException("DeviceId", TypeNameOf(failure));
            ReportDeviceId(identifier, trackingState);
        }
        // Stands after the try, so an exception thrown by the callback is not mistaken for a
        // failed lookup.
        callback(identifier);
    });
}

void AdvertisingTrackingEnabled(std::function<void(bool)> callback)
{
    if (!ShouldUseCustomDeviceIdImplementation())
    {
        WarnOfUnsupportedCall();
        Jobs::Enqueue([callback = std::move(callback)] { callback(false); });
        return;
    }
    Jobs::Enqueue([callback = std::move(callback)] {
        // Stays false if the query or the reading of its state fails, so a failure reads as
        // tracking not allowed.
        bool isEnabled = false;
        try
        {
            const std::string tracking = Device::AdvertisingIdCompanion::Get().IsAdTrackingEnabled();
            // Only the exact text "enabled" counts; "disabled", "exception" or other text gives
            // false.
            isEnabled = MemberOf(tracking, "adTrackingState") == "enabled";
            TryReportException("AdvertisingTrackingEnabled", MemberOf(tracking, "exception"));
        }
        catch (const std::exception& failure)
        {
            WarnOfFailure(failure);
            TryReportException("AdvertisingTrackingEnabled", TypeNameOf(failure));
        }
        callback(isEnabled);
    });
}

// Blank text and the all-zero identifier both count as having no identifier.
bool IsDeviceIdValid(std::string_view deviceId)
{
    return !Strings::Trim(deviceId).empty() && deviceId != "00000000-0000-0000-0000-000000000000";
}

// Callers pass the companion's "exception" text unchecked, so the empty case is filtered here. The
// method name becomes the tag's name and the exception's name its value; about one call in ten is
// sent.
void TryReportException(std::string_view methodName, std::string_view exceptionName)
{
    if (exceptionName.empty())
        return;
    SkarvetDatadogReporter::Instance().SendCounterMetric(
        "exception", SkarvetDatadog::SampleRate::TenPercent,
        {SkarvetDatadog::Tag(std::string(methodName), std::string(exceptionName))}, 1);
}

// The order matters: a valid identifier is a success only while tracking is "enabled", and
// "disabled" gives "limited" whatever the identifier is. An enabled state with an empty identifier
// gives "unknown", as does an empty state after an early failure.
std::string DeviceIdResult(std::string_view deviceId, std::string_view adTrackingState)
{
    if (IsDeviceIdValid(deviceId) && adTrackingState == "enabled")
        return "success";
    if (adTrackingState == "disabled")
        return "limited";
    if (adTrackingState == "exception")
        return "error";
    return "unknown";
}

void ReportDeviceId(std::string_view deviceId, std::string_view adTrackingState)
{
    SkarvetDatadogReporter::Instance().SendCounterMetric(
        "deviceid", SkarvetDatadog::SampleRate::TenPercent,
        {SkarvetDatadog::Tag("result", DeviceIdResult(deviceId, adTrackingState))}, 1);
}

// Counts parts from 0, and the index must not be negative, as only the upper end is tested. The
// size is cast to int to keep the comparison signed.
std::string GetVersionPart(std::string_view moduleVersion, int index)
{
    const auto parts = Strings::Split(moduleVersion, '.');
    return index < static_cast<int>(parts.size()) ? std::string(parts.at(index)) : std::string();
}

std::string FilteredVersion(std::string_view moduleVersion)
{
    return GetVersionPart(moduleVersion, 0) + "." + GetVersionPart(moduleVersion, 1) + "." +
           GetVersionPart(moduleVersion, 2);
}

}
