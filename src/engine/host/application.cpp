/*
 * Answers questions about the running program from build constants and from one state shared by
 * the whole process, which the setters fill. Until `SetFacts` is called, the getters give the
 * defaults of `Facts`. Only the frame rate is atomic, so the facts and the URL opener must not be
 * set while another thread may read them.
 */
#include "engine/host/application.h"

#include "engine/storage/data_folder.h"
#include "runtime/log.h"

#include <algorithm>
#include <atomic>

namespace Tumbletile
{
namespace
{

struct State
{
    Application::Facts facts;
    std::atomic<int> targetFrameRate = 0;
    std::function<bool(const std::string&)> urlOpener;
};

State& TheState()
{
    // Made at the first call, so it is ready even for code that runs during static initialisation.
    static State state;
    return state;
}

bool IsWebOrMailAddress(std::string_view url)
{
    const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // With a signed `char`, the bytes of UTF-8 text from 128 up would be negative and count as
    // control characters.
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}

std::string Application::ProductName()
{
    return "Tumbletile";
}

std::string Application::CompanyName()
{
    return "Tumbletile";
}

std::string Application::Identifier()
{
    return "com.tumbletile.game";
}

std::string Application::Version()
{
    return TUMBLETILE_VERSION;
}

int Application::VersionCode()
{
    return TUMBLETILE_VERSION_CODE;
}

std::string Application::EngineVersion()
{
    return Version();
}

std::string Application::DataPath()
{
    return DataFolder::Path();
}

GameConfig Application::Config()
{
    return TheState().facts.config;
}

SystemLanguage Application::Language()
{
    return TheState().facts.language;
}

bool Application::LocaleNamesLanguage()
{
    return TheState().facts.localeNamesLanguage;
}

bool Application::IsDevelopmentBuild()
{
    return TheState().facts.developmentBuild;
}

void Application::SetFacts(Facts facts)
{
    TheState().facts = facts;
}

int Application::TargetFrameRate()
{
    return TheState().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    TheState().targetFrameRate = framesPerSecond;
}

bool Application::OpenUrl(std::string_view url)
{
    const std::string address(url);
    if (!IsWebOrMailAddress(address))
    {
        Log::Error("Refused to open '" + address + "': it is not a web or mail address");
        return false;
    }
    Log::Info("Opening " + address);
    const auto& opener = TheState().urlOpener;
    // With no opener set the answer is true, though nothing was opened.
    return !opener || opener(address);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener)
{
    TheState().urlOpener = std::move(opener);
}

}
