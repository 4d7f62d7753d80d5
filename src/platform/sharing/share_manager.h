#pragma once

#include "foundation/singletons/singleton.h"
#include "platform/sharing/share_platform.h"
#include "platform/sharing/sharing_config.h"
#include "runtime/task.h"

namespace Tumbletile
{

class IRemoteConfig;

/// Lets the player recommend the game to friends: through a messaging app if one is installed, or else the share sheet.
class ShareManager : public Singleton<ShareManager>
{
public:
    /// A text that is absent or empty is taken from the module's own.
    using CustomText = std::optional<std::string>;

    static constexpr std::string_view RemoteConfigKey = "SharingConfig";
    static constexpr std::string_view SharePopupDefaultTitle = "Share Via";

    void Initialize(IRemoteConfig& remoteConfig);

    /// Absent until the first read. Nothing is shared until then.
    const std::optional<SharingConfig>& Config() const { return _config; }
    void SetConfig(std::optional<SharingConfig> config);
    void ApplyRemoteConfig(std::string_view json);
    /// Null before `Initialize`.
    ISharePlatform* SharePlatform() const { return _sharePlatform.get(); }

    /// Shares the game's own picture. `onShare` is called once, just before the first app or the sheet opens.
    void Share(std::function<void()> onShare = {}, CustomText customSharingMessage = {},
               CustomText customSharingPopupTitle = {}, CustomText customSharingSubject = {});
    void ShareWithCustomImage(Sprite image, std::function<void()> onShare = {}, CustomText customSharingMessage = {},
                              CustomText customSharingPopupTitle = {}, CustomText customSharingSubject = {});

private:
    struct Texts
    {
        std::string message = {};
        std::string title = {};
        std::string subject = {};
    };

    Task<> ReadConfig();
    void ShareFrom(std::size_t firstApp, const Sprite& image, const Texts& custom);
    bool IsInstalled(SharingApp app) const;
    std::string MessageText(const std::string& custom) const;
    std::string PopupTitle(const std::string& custom) const;
    std::string Subject(const std::string& custom) const;

    IRemoteConfig* _remoteConfig = nullptr;
    std::unique_ptr<ISharePlatform> _sharePlatform;
    std::optional<SharingConfig> _config;
    std::vector<std::string> _appPriorityList;
};

}
