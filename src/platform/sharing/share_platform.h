#pragma once

#include "engine/host/application.h"
#include "engine/render/sprite.h"
#include "runtime/enum_names.h"

#include <functional>

namespace Tumbletile
{

/// The apps that get a share directly. Remote priority lists hold these names.
enum class SharingApp
{
    facebook,
    whatsapp,
};
TUMBLETILE_ENUM_NAMES(SharingApp, facebook, whatsapp);

/// How one platform shares. The image and the callback may be empty.
class ISharePlatform
{
public:
    using Callback = std::function<void(bool success)>;

    virtual ~ISharePlatform() = default;

    /// The ids by which the two apps are found among the installed ones.
    virtual std::string FacebookMessengerId() const = 0;
    virtual std::string WhatsAppId() const = 0;

    virtual void Share(SharingApp app, const std::string& text, const Sprite& image, Callback callback) = 0;
    virtual void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                             const Sprite& image, const std::vector<std::string>& priority) = 0;
};

/// Picks the share platform of the running system.
class SharePlatformFactory
{
public:
    static std::unique_ptr<ISharePlatform> Create(RuntimePlatform platform = Application::Platform());
};

}
