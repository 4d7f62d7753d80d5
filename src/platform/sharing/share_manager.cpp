/*
 * Shares the game by trying the configured apps in order and falling back to the system's chooser.
 * Initialize creates the platform and starts reading the config, which is read again after each
 * fetch; sharing does nothing until both are there. An attempt takes the first usable app from the
 * priority list, and its callback resumes the search behind that app if it fails.
 */
#include "platform/sharing/share_manager.h"

#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination_manager.h"
#include "engine/host/application.h"
#include "foundation/platform/device_apps.h"
#include "platform/localization/localization_controller.h"
#include "runtime/call_if_set.h"
#include "runtime/random.h"

namespace Tumbletile
{

namespace
{

std::string Translate(std::string_view keyAndFallback)
{
    // The config may hold a key or a plain sentence: text that is no known key serves as its own
    // fallback.
    return LocalizationController::Get(keyAndFallback, keyAndFallback);
}

}

void ShareManager::Initialize(IRemoteConfig& remoteConfig)
{
    // On a second call the old subscription goes first, or ReadConfig would stay tied to the
    // former config.
    if (_remoteConfig)
        _remoteConfig->OnConfigFetched.RemoveAll(this);
    _sharePlatform = SharePlatformFactory::Create();
    _remoteConfig = &remoteConfig;
    _remoteConfig->OnConfigFetched.Add(this, &ShareManager::ReadConfig);
    // The read is not awaited, so the config may still be absent when Initialize returns.
    ReadConfig().Forget();
}

Task<> ShareManager::ReadConfig()
{
    const auto config = co_await _remoteConfig->DeserializeAsync<SharingConfig>(std::string(RemoteConfigKey), "SHAR");
    // If no value comes back, a default config is set, so sharing is not blocked.
    SetConfig(config.value_or(SharingConfig()));
}

void ShareManager::SetConfig(std::optional<SharingConfig> config)
{
    // With no value the old priority list stays, but ShareFrom returns before using it.
    _config = std::move(config);
    if (_config)
        _appPriorityList = _config->AppPriorityList();
}

void ShareManager::ApplyRemoteConfig(std::string_view json)
{
    SetConfig(DataCache::Deserialize<std::optional<SharingConfig>>(json));
}

void ShareManager::Share(std::function<void()> onShare, CustomText customSharingMessage,
                         CustomText customSharingPopupTitle, CustomText customSharingSubject)
{
    const std::string& image = AppDeclinationManager::Current()->shareImage;
    ShareWithCustomImage(image.empty() ? Sprite() : Sprite::Load(image), std::move(onShare),
                         std::move(customSharingMessage), std::move(customSharingPopupTitle),
                         std::move(customSharingSubject));
}

void ShareManager::ShareWithCustomImage(Sprite image, std::function<void()> onShare, CustomText customSharingMessage,
                                        CustomText customSharingPopupTitle, CustomText customSharingSubject)
{
    // Called here and not in ShareFrom, which runs again for each retry.
    CallIfSet(onShare);
    const Texts custom{
        .message = customSharingMessage.value_or(""),
        .title = customSharingPopupTitle.value_or(""),
        .subject = customSharingSubject.value_or(""),
    };
    ShareFrom(0, image, custom);
}

void ShareManager::ShareFrom(std::size_t firstApp, const Sprite& image, const Texts& custom)
{
    if (!_config || !_sharePlatform)
        return;

    const std::string message = MessageText(custom.message);
    for (std::size_t index = firstApp; index < _appPriorityList.size(); ++index)
    {
        const auto app = TryParseEnum<SharingApp>(_appPriorityList[index]);
        if (!app || !IsInstalled(*app))
            continue;
        // One app is tried at a time: with two apps, a failure at index 1 calls ShareFrom(2), the
        // loop has nothing left and the chooser opens. The image is captured by value because the
        // callback can outlive this call.
        _sharePlatform->Share(*app, message, image, [this, index, image](bool success) {
            if (!success)
                ShareFrom(index + 1, image, {});
        });
        return;
    }
    _sharePlatform->ShowChooser(PopupTitle(custom.title), message, Subject(custom.subject), image,
                                _config->CountryPriorityList(LanguageName(Application::Language())));
}

bool ShareManager::IsInstalled(SharingApp app) const
{
    // Anything but WhatsApp is looked up as Messenger, so a new SharingApp value needs its own
    // case here.
    const bool isWhatsApp = app == SharingApp::whatsapp;
    return DeviceApps::IsInstalled(isWhatsApp ? _sharePlatform->WhatsAppId() : _sharePlatform->FacebookMessengerId());
}

std::string ShareManager::MessageText(const std::string& custom) const
{
    std::string text = custom;
    if (text.empty())
    {
        // Nothing is drawn from an empty list, and a drawn message that is itself empty also leads
        // to the default text.
        const std::string drawn = _config->sharingMessages.empty() ? "" : Random::Pick(_config->sharingMessages);
        text = drawn.empty() ? LocalizationController::Get("ml_share_check_this", "Please check this app: ")
                             : Translate(drawn);
    }
    // The link follows a custom message as well, after a blank line.
    return _config->appLink.empty() ? text : text + "\n\n" + _config->appLink;
}

std::string ShareManager::PopupTitle(const std::string& custom) const
{
    if (!custom.empty())
        return custom;
    return Translate(_config->sharingPopupTitle.empty() ? SharePopupDefaultTitle : _config->sharingPopupTitle);
}

std::string ShareManager::Subject(const std::string& custom) const
{
    if (!custom.empty())
        return custom;
    // The product name is used as it is, while a configured subject goes through Translate.
    return _config->sharingSubject.empty() ? LocalizationController::ProductName() : Translate(_config->sharingSubject);
}

}
