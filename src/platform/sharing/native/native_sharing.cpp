/*
 * Hands messages, links, pictures and videos to the device plug-in through small adapter classes.
 * The Android implementation owns the adapters and gives out pointers to them, while the dummy
 * keeps the base class's null for each app. The factory chooses between the two, so a caller has
 * to test an app's pointer before sharing.
 */
#include "platform/sharing/native/native_sharing.h"

#include "platform/native/native.h"
#include "runtime/exception.h"

namespace Tumbletile
{

namespace
{

using Device::SocialApp;
using Device::SocialSharing;

// Twitter and Messenger differ just in the stored app value, so they share this class.
class MultimediaSharing final : public IMultimediaSharing
{
public:
    explicit MultimediaSharing(SocialApp app) : _app(app) {}

    void ShareMessage(const std::string& message, Action, Action, Action) override
    {
        SocialSharing::Get().ShareMessage(_app, message);
    }

    void ShareImage(const std::string& imagePath) override { ShareImage(imagePath, ""); }

    void ShareImage(const std::string& imagePath, const std::string& message) override
    {
        // An empty message means no caption and is passed on as an absent value; the overload
        // without a message relies on this.
        SocialSharing::Get().ShareImage(_app, imagePath, message.empty() ? std::nullopt : std::optional(message));
    }

private:
    SocialApp _app;
};

class WhatsAppSharing final : public IWhatsAppSharing
{
public:
    void ShareMessage(const std::string& message, Action, Action, Action) override
    {
        SocialSharing::Get().ShareMessage(SocialApp::WhatsApp, message);
    }

    void ShareImage(const std::string&) override
    {
        // The interface demands this method, so a non-null WhatsApp() does not mean that pictures
        // work: calling it throws.
        throw NotSupportedException("The plug-in cannot pass a picture to WhatsApp.");
    }
};

class InstagramSharing final : public IInstagramSharing
{
public:
    /// The app takes no caption from outside.
    void ShareImage(const std::string& imagePath, const std::string&) override
    {
        SocialSharing::Get().ShareImage(SocialApp::Instagram, imagePath, std::nullopt);
    }

    void ShareVideo(const std::string& videoPath) override
    {
        SocialSharing::Get().ShareVideo(SocialApp::Instagram, videoPath);
    }
};

class FacebookSharing final : public IFacebookSharing
{
public:
    void ShareLink(const std::string& url, Listener listener) override
    {
        SocialSharing::Get().ShareFacebookLink(url, std::move(listener));
    }

    void ShareImage(const Bitmap& texture, Listener listener) override
    {
        // The span views the bitmap's own pixels without copying them, so the bitmap must live at
        // least until the call returns.
        SocialSharing::Get().ShareFacebookImage(std::as_bytes(std::span(texture.pixels)), std::move(listener));
    }

    void ShareVideo(const std::string& videoPath, Listener listener) override
    {
        SocialSharing::Get().ShareFacebookVideo(videoPath, std::move(listener));
    }
};

class NativeSharingAndroid final : public INativeSharing
{
public:
    // The pointers lead to members of this object: callers must not delete them or use them past
    // its lifetime.
    IFacebookSharing* Facebook() override { return &_facebook; }
    IMultimediaSharing* Twitter() override { return &_twitter; }
    IWhatsAppSharing* WhatsApp() override { return &_whatsApp; }
    IInstagramSharing* Instagram() override { return &_instagram; }
    IMultimediaSharing* Messenger() override { return &_messenger; }

private:
    FacebookSharing _facebook;
    MultimediaSharing _twitter{SocialApp::Twitter};
    WhatsAppSharing _whatsApp;
    InstagramSharing _instagram;
    MultimediaSharing _messenger{SocialApp::Messenger};
};

/// For the platforms without the plug-in.
class NativeSharingDummy final : public INativeSharing
{
};

}

std::shared_ptr<INativeSharing> NativeSharingFactory::CreateImplementation()
{
    // An editor that counts as Android still gets the dummy, so nothing there reaches the plug-in.
    if (Native::IsAndroid() && !Native::IsEditor())
        return std::make_shared<NativeSharingAndroid>();
    return std::make_shared<NativeSharingDummy>();
}

}
