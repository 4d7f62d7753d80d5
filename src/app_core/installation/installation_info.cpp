/*
 * Gives the game one shared `InfoProvider`, built on the application's version and the data cache,
 * and reports its findings at start-up. The first call that needs the provider creates it, which
 * reads and may write the stored history, so the cache must be usable by then. A separate
 * converter moves versions to and from JSON.
 */
#include "app_core/installation/installation_info.h"

#include "analytics/firebase/firebase_analytics.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "engine/host/application.h"
#include "foundation/cache/data_cache.h"
#include "runtime/culture.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

namespace Tumbletile
{

namespace
{

InfoProvider MakeProvider()
{
    const Version emulatedFirstVersion(0, 0, 1);
    return {Version::Parse(Application::Version()),
            emulatedFirstVersion,
            {
                .hasKey = &DataCache::HasData,
                .loadString = &DataCache::LoadString,
                .saveString = [](std::string_view key, std::string_view text) { DataCache::SaveString(key, text); },
            }};
}

/// The provider holds the two histories to the same length.
std::string DescribeHistory(const std::vector<Version>& versions, const std::vector<DateTime>& firstRuns)
{
    std::string text;
    for (std::size_t index = 0; index < versions.size(); ++index)
        text += Format(Culture::Current(), "#{0}. v{1} at {2}\n", index + 1, versions[index],
                       firstRuns.at(index).ToLocalTime());
    return text;
}

}

void InstallationInfo::Initialize()
{
    FirebaseCrashlytics::Instance().LogAsync(InfoString());
    FirebaseCrashlytics::Instance().SetCustomKeyAsync(LaunchTypeKey, EnumName(LaunchType()));
    // The history can be empty on a normal launch, when the installed version was read but neither
    // list had entries, and `front` would then be undefined.
    if (!VersionHistory().empty())
        FirebaseAnalytics::Instance().SetUserPropertyAsync(FirstInstallVersionKey, VersionHistory().front().ToString());
}

const InfoProvider& InstallationInfo::Provider()
{
    // Must be made once per run: making it saves the running version, so a second provider would
    // find that version installed and report a normal launch.
    static const InfoProvider provider = MakeProvider();
    return provider;
}

Version InstallationInfo::PreviousVersion()
{
    const auto& history = VersionHistory();
    // The last entry is the running version, so 1.0, 1.1, 1.2 gives 1.1.
    return history.size() < 2 ? Version(0, 0) : history[history.size() - 2];
}

const std::string& InstallationInfo::InfoString()
{
    // Can be kept for the whole run because the provider is constant once made.
    static const std::string text = Format("Launch Type: {0}\n\n{1}", LaunchType(), HistoryString());
    return text;
}

const std::string& InstallationInfo::HistoryString()
{
    static const std::string text = DescribeHistory(VersionHistory(), FirstRunHistory());
    return text;
}

Json CustomVersionConverter::Write(const std::optional<Version>& version)
{
    // A version without a build has a negative one, so 1.2 is written as "1.2.0" and reads back
    // with build 0.
    return version ? Json(Format("{0}.{1}.{2}", version->Major(), version->Minor(), std::max(version->Build(), 0)))
                   : Json();
}

std::optional<Version> CustomVersionConverter::Read(const Json& json)
{
    if (json.IsNull())
        return std::nullopt;
    if (!json.IsString())
    {
        constexpr std::array Tokens = {"Null", "Boolean", "Number", "String", "Array", "Object"};
        throw JsonException(Format("Unexpected token or value when parsing version. Token: {0}, Value: {1}",
                                   Tokens.at(static_cast<std::size_t>(json.Kind())), json.ToString()));
    }
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(json.AsString(), '.'))
    {
        // Text that is no number becomes -1, so one check rejects it together with negative
        // numbers.
        numbers.push_back(TryParse<int>(piece).value_or(-1));
        if (numbers.back() < 0)
            throw JsonException(Format("Error parsing version string: {0}", json.AsString()));
    }
    if (numbers.size() > 3)
        return std::nullopt;
    return Version(numbers[0], numbers.size() > 1 ? numbers[1] : 0, numbers.size() > 2 ? numbers[2] : -1);
}

}
