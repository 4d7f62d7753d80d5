#pragma once

#include "engine/host/system_language.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// The platforms that the game's code tells apart.
enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    Editor,
};

/// How the game earns its keep: mainly by purchases or mainly by ads. Chosen with `--config`.
enum class GameConfig
{
    Iap,
    Ad,
};

/// Facts about the running program, and the few things that it can ask of its host.
class Application
{
public:
    /// What differs from launch to launch. The engine sets it before any of the game runs.
    struct Facts
    {
        GameConfig config = GameConfig::Iap;
        SystemLanguage language = SystemLanguage::English;
        /// False when the locale names no language, as the plain C one does.
        bool localeNamesLanguage = true;
        bool developmentBuild = false;
    };

    /// The game is written for a phone, and `device/` plays one.
    static RuntimePlatform Platform() { return RuntimePlatform::Android; }
    static bool IsEditor() { return false; }

    static std::string ProductName();
    static std::string CompanyName();
    static std::string Identifier();
    static std::string Version();
    /// Grows with every release: 1.2.3 is 10203.
    static int VersionCode();
    static std::string EngineVersion();

    /// The folder for everything that the game keeps, with no slash at the end.
    static std::string DataPath();
    static GameConfig Config();
    static SystemLanguage Language();
    static bool LocaleNamesLanguage();
    static bool IsDevelopmentBuild();
    static void SetFacts(Facts facts);

    /// The most frames a second that the window shows. Zero or less leaves it to the host.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Hands an http, https or mailto address to the player's browser or mail program. Any other address is
    /// refused with a logged error. Without a window the address is only logged.
    static bool OpenUrl(std::string_view url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}
