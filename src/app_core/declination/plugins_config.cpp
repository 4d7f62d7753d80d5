/*
 * Ties the plug-in installer's settings to their JSON names. One constant table pairs a name with
 * a pointer to a bool member and with the file or plug-in that the switch names. `Switches` hands
 * that table out, and `PluginsBuilderConfig::Fields` walks it to pass the members to the JSON
 * visitor, so both follow the same names and order. `PluginsInstallConfig` has no table and names
 * its fields directly.
 */
#include "app_core/declination/plugins_config.h"

#include <array>

namespace Tumbletile
{

namespace
{

using Config = PluginsBuilderConfig;

constexpr PluginsFileAttribute AndroidFile(std::string_view file)
{
    return {.file = file, .renamedFile = ""};
}

// A new switch needs a row here and a larger extent. An extent raised without a row would leave a
// last element whose member pointer is null, and `Fields` would dereference it.
const std::array<Config::Switch, 11> TheSwitches = {{
    {"AndroidManifest", &Config::androidManifest, AndroidFile("Plugins/Android/AndroidManifest.xml"), {}},
    {"GradleBaseProjectTemplate",
     &Config::gradleBaseProjectTemplate,
     AndroidFile("Plugins/Android/baseProjectTemplate.gradle"),
     {}},
    {"LauncherManifest", &Config::launcherManifest, AndroidFile("Plugins/Android/LauncherManifest.xml"), {}},
    {"GradleMainTemplate", &Config::gradleMainTemplate, AndroidFile("Plugins/Android/mainTemplate.gradle"), {}},
    {"GradleLauncherTemplate",
     &Config::gradleLauncherTemplate,
     AndroidFile("Plugins/Android/launcherTemplate.gradle"),
     {}},
    {"GradlePropertiesTemplate",
     &Config::gradlePropertiesTemplate,
     AndroidFile("Plugins/Android/gradleTemplate.properties"),
     {}},
    {"UserProguardFile", &Config::userProguardFile, AndroidFile("Plugins/Android/proguard-user.txt"), {}},
    {"SettingsTemplateFile", &Config::settingsTemplateFile, AndroidFile("Plugins/Android/settingsTemplate.gradle"), {}},
    {"PluginsAndroidIgnoreAssembly", &Config::pluginsAndroidIgnoreAssembly, {}, {}},
    {"Firebase", &Config::firebase, {}, PluginsPluginAttribute{.android = true, .ios = false}},
    {"StatusBarManager", &Config::statusBarManager, {}, PluginsPluginAttribute{.android = false, .ios = true}},
}};

}

std::span<const PluginsBuilderConfig::Switch> PluginsBuilderConfig::Switches()
{
    return TheSwitches;
}

void PluginsBuilderConfig::Fields(JsonFields& field)
{
    for (const Switch& each : TheSwitches)
        field(each.name, this->*each.value);
}

void PluginsInstallConfig::Fields(JsonFields& field)
{
    field("Version", version);
    field("InstalledFiles", installedFiles);
    field("enginePackages", enginePackages);
}

}
