#pragma once

#include "engine/host/application.h"
#include "engine/host/viewport.h"
#include "runtime/exception.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// A command line that cannot be followed. The message is one line, fit for whoever typed it.
class UsageException : public Exception
{
public:
    using Exception::Exception;
};

/// What the player, the driver or a test chooses for one launch.
struct LaunchOptions
{
    /// Empty for a temporary folder.
    std::string dataPath = {};
    std::optional<PixelSize> size = {};
    GameConfig config = GameConfig::Iap;
    /// A POSIX locale name such as "es_ES.UTF-8", which gives the language and the culture. Empty is English.
    std::string locale = {};
    bool developmentBuild = false;
    /// A scene to open in place of the program's first one; empty for that one.
    std::string scene = {};

    /// Takes `--data`, `--size`, `--config` or `--scene`, and its value, off the front of the arguments. Throws
    /// `UsageException` for any other option and for a wrong value.
    void TakeOption(std::span<const std::string>& arguments);
};

/// Takes an option and its value off the front of the arguments and returns the value, or throws `UsageException`.
std::string TakeOptionValue(std::span<const std::string>& arguments);

/// The locale that the environment's variables ask for.
std::string LocaleOfEnvironment();

}
