#pragma once

#include "foundation/config/configuration_asset.h"
#include "runtime/json_record.h"

#include <concepts>
#include <functional>

namespace Tumbletile
{

/// No configuration of the type that was asked for exists.
class ConfigurationManagerException : public Exception
{
public:
    using Exception::Exception;
};

/// Hands out the one configuration asset of each type that serves the running platform. An asset is a JSON file in
/// `ConfigurationPath` with the members "type" (its class), "isEnabled", "platform" ("All" if absent) and its fields.
/// One with an "edition" ("Iap" or "Ad") serves only that one.
class ConfigurationManager
{
public:
    static constexpr std::string_view ConfigurationPath = "config/GameConfiguration";

    /// Start-up hook: reads the folder. Asking for a configuration before it has run does the same.
    static void Initialize();

    /// Gives fields of the configuration of type `type` ("GameConfiguration") other values for this launch, in place
    /// of those of its file; for tests that try another setting. Call it before the game starts.
    static void OverrideFields(const std::string& type, const Json& fields);

    /// Always the same object. The first call checks the file's fields against `T`, and throws `AssetException`
    /// when they do not fit.
    template <std::derived_from<AConfigurationAsset> T>
    static T& GetConfiguration()
    {
        return static_cast<T&>(Get(typeid(T), [](const Json& json) -> std::shared_ptr<AConfigurationAsset> {
            auto asset = std::make_shared<T>();
            ReadJson(json, *asset, JsonMode::Strict);
            return asset;
        }));
    }

private:
    using Reader = std::shared_ptr<AConfigurationAsset> (*)(const Json& json);

    static AConfigurationAsset& Get(const std::type_info& type, Reader read);
};

}
