/*
 * Reads the configuration files once into a map from type name to registration, keeping those that
 * fit the running platform and edition. An asset is built from its registration when it is first
 * asked for, after overrides are laid over the file's fields, and is then kept. Overrides
 * therefore have to arrive before that first request.
 */
#include "foundation/config/configuration_manager.h"

#include "engine/assets/asset_exception.h"
#include "engine/assets/asset_files.h"
#include "engine/host/application.h"
#include "foundation/logging/debug.h"
#include "runtime/type_name.h"

#include <map>
#include <mutex>

namespace Tumbletile
{

TUMBLETILE_ENUM_NAMES(ConfigurationPlatform, Android, iOS, All);
TUMBLETILE_ENUM_NAMES(GameConfig, Iap, Ad);

namespace
{

struct Registration
{
    std::string path;
    Json fields;
    // Empty until `Get` has built and enabled the asset.
    std::shared_ptr<AConfigurationAsset> asset = {};
};

using TypeMap = std::map<std::string, Registration>;

// "config/GameConfiguration/Shop.json" gives "Shop". Without a slash, `rfind` gives `npos`, and
// adding 1 wraps to 0, the start of the path.
std::string AssetName(const std::string& path)
{
    const auto start = path.rfind('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

bool PlatformEnabled(ConfigurationPlatform platform)
{
    const auto serves = [platform](ConfigurationPlatform flag) {
        // `All` is 3, which shares a bit with both 1 and 2, so it serves either platform.
        return (static_cast<int>(platform) & static_cast<int>(flag)) != 0;
    };
    if (Application::Platform() == RuntimePlatform::IPhonePlayer)
        return serves(ConfigurationPlatform::iOS);
    // On a platform that is neither iOS nor Android nothing is served, not even `All`.
    return Application::Platform() == RuntimePlatform::Android && serves(ConfigurationPlatform::Android);
}

void RegisterConfiguration(TypeMap& map, const std::string& path)
{
    Json json = Json::Parse(AssetFiles::ReadText(path));
    const std::string type = json.At("type").AsString();
    // A file without "isEnabled" counts as switched off.
    const bool isEnabled = json.Contains("isEnabled") && json["isEnabled"].AsBool();
    const auto platform = FromJson<std::optional<ConfigurationPlatform>>(json["platform"], JsonMode::Strict);
    if (!isEnabled || !PlatformEnabled(platform.value_or(ConfigurationPlatform::All)))
        return;
    const auto edition = FromJson<std::optional<GameConfig>>(json["edition"], JsonMode::Strict);
    if (edition && *edition != Application::Config())
        return;

    // These members choose the file and are not settings; they go so that the strict read in `Get`
    // meets only the asset's own fields.
    for (const char* member : {"type", "isEnabled", "platform", "edition"})
        json.Remove(member);
    // The first file of a type stays, as `try_emplace` does not replace. Files for another
    // platform or edition have returned above, so they cannot clash with it.
    if (!map.try_emplace(type, Registration{path, std::move(json)}).second)
        throw ConfigurationManagerException("A " + type + " configuration is already registered, skipping " +
                                            AssetName(path));
}

TypeMap LoadAll()
{
    TypeMap map;
    for (const std::string& path : AssetFiles::List(ConfigurationManager::ConfigurationPath, ".json"))
    {
        // A duplicate is reported and skipped, so that one stray file cannot leave the files after it unread.
        try
        {
            RegisterConfiguration(map, path);
        }
        catch (const Exception& error)
        {
            Debug::LogError(path + ": " + error.Message());
        }
    }
    return map;
}

/// What `OverrideFields` was given, by type.
std::map<std::string, Json>& Overrides()
{
    static std::map<std::string, Json> overrides;
    return overrides;
}

TypeMap& ConfigurationTypeMap()
{
    static TypeMap map = LoadAll();
    return map;
}

void ApplyOverrides(const std::string& type, Json& fields)
{
    const auto found = Overrides().find(type);
    if (found == Overrides().end())
        return;
    // Also adds fields that the file does not have; the strict read judges them like the rest.
    for (const auto& [name, value] : found->second.Members())
        fields.Set(name, value);
}

}

void ConfigurationManager::Initialize()
{
    ConfigurationTypeMap();
}

void ConfigurationManager::OverrideFields(const std::string& type, const Json& fields)
{
    // Repeated calls for a type add up field by field, and the later value of a field wins.
    Json& overrides = Overrides().try_emplace(type, Json::Object()).first->second;
    for (const auto& [name, value] : fields.Members())
        overrides.Set(name, value);
}

AConfigurationAsset& ConfigurationManager::Get(const std::type_info& type, Reader read)
{
    // Any thread may ask, and nobody sees an asset before its `OnEnable` is done. Recursive, for an asset that asks for
    // another as it is enabled.
    static std::recursive_mutex mutex;
    const std::lock_guard lock(mutex);
    const auto found = ConfigurationTypeMap().find(TypeName(type));
    if (found == ConfigurationTypeMap().end())
        throw ConfigurationManagerException(Format("No configuration registered for type: {0}", FullTypeName(type)));

    Registration& registration = found->second;
    if (!registration.asset)
    {
        // Kept in a local until it is enabled, so a failure leaves the registration empty and the
        // next call tries again. For the same reason an asset must not ask for its own type in
        // `OnEnable`: it would be built anew each time.
        std::shared_ptr<AConfigurationAsset> asset;
        try
        {
            ApplyOverrides(found->first, registration.fields);
            asset = read(registration.fields);
        }
        catch (const JsonException& error)
        {
            throw AssetException(registration.path + ": " + error.Message());
        }
        asset->SetName(AssetName(registration.path));
        asset->OnEnable();
        registration.asset = std::move(asset);
    }
    // The reference stays valid: the map is never cleared and a built asset is not replaced.
    return *registration.asset;
}

}
