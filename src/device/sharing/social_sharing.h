#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"

#include <functional>
#include <span>

namespace Tumbletile::Device
{

enum class SocialApp
{
    Messenger,
    Instagram,
    WhatsApp,
    Twitter,
};
TUMBLETILE_ENUM_NAMES(SocialApp, Messenger, Instagram, WhatsApp, Twitter);

/// Hears how a Facebook post ended, on the main thread. Any of the three may be left out.
struct FacebookSharingListener
{
    std::function<void(const std::string& postId)> onSuccess = {};
    std::function<void()> onCancel = {};
    std::function<void(const std::string& errorMessage)> onError = {};
};

/// The plug-in that posts straight into a social app. Only Facebook answers.
class SocialSharing : public Service<SocialSharing>
{
public:
    static std::unique_ptr<SocialSharing> MakeLocal();

    virtual void ShareMessage(SocialApp app, const std::string& message) = 0;
    virtual void ShareImage(SocialApp app, const std::string& path, const std::optional<std::string>& message) = 0;
    virtual void ShareVideo(SocialApp app, const std::string& path) = 0;

    virtual void ShareFacebookLink(const std::string& url, FacebookSharingListener listener) = 0;
    virtual void ShareFacebookImage(std::span<const std::byte> pixels, FacebookSharingListener listener) = 0;
    virtual void ShareFacebookVideo(const std::string& path, FacebookSharingListener listener) = 0;
};

}
