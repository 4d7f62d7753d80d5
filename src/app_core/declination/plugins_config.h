#pragma once

#include "engine/assets/data_asset.h"
#include "runtime/json_record.h"

#include <optional>
#include <span>

namespace Tumbletile
{

/// A file of the Android build that a switch of `PluginsBuilderConfig` puts in place, under another name when
/// `renamedFile` is not empty.
struct PluginsFileAttribute
{
    std::string_view file;
    std::string_view renamedFile;
};

/// The platforms whose builds take the plug-in that a switch of `PluginsBuilderConfig` names.
struct PluginsPluginAttribute
{
    bool android = true;
    bool ios = true;
};

/// What the maker's plug-in installer puts into a build. Only the installer reads it; the game keeps it as data.
class PluginsBuilderConfig : public DataAsset
{
public:
    bool androidManifest = true;
    bool gradleBaseProjectTemplate = true;
    bool launcherManifest = true;
    bool gradleMainTemplate = true;
    bool gradleLauncherTemplate = true;
    bool gradlePropertiesTemplate = true;
    bool userProguardFile = true;
    bool settingsTemplateFile = true;
    bool pluginsAndroidIgnoreAssembly = true;
    bool firebase = true;
    bool statusBarManager = true;

    /// One switch, by its name in the file, with what it names.
    struct Switch
    {
        std::string_view name;
        bool PluginsBuilderConfig::* value;
        std::optional<PluginsFileAttribute> file;
        std::optional<PluginsPluginAttribute> plugin;
    };

    /// In the order of the fields.
    static std::span<const Switch> Switches();

    void Fields(JsonFields& field);
};

/// What the maker's plug-in installer has installed. Only the installer reads it; the game keeps it as data.
class PluginsInstallConfig : public DataAsset
{
public:
    int version = 0;
    std::vector<std::string> installedFiles;
    std::vector<std::string> enginePackages;

    void Fields(JsonFields& field);
};

}
