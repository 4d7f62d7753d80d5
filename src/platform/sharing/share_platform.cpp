/*
 * Gives each platform its own way to share a text and a picture behind one interface.
 * SharePlatformFactory::Create picks the implementation, and callers then work through
 * ISharePlatform alone. The Android class turns both kinds of share into a ShareSheet request, the
 * iOS class passes them to native helpers, and the dummy and editor classes log or report success.
 * A direct share answers through its callback, while a chooser gives its caller no answer.
 */
#include "platform/sharing/share_platform.h"

#include "device/sharing/share_sheet.h"
#include "foundation/logging/debug.h"
#include "platform/sharing/native/native_sharing.h"
#include "platform/sharing/sharing_helpers.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

namespace
{

using Device::ShareSheet;

class AndroidSharePlatform final : public ISharePlatform
{
public:
    // Android knows an app by its package name, whereas the iOS class returns URL schemes.
    std::string FacebookMessengerId() const override { return "com.facebook.orca"; }
    std::string WhatsAppId() const override { return "com.whatsapp"; }

    void Share(SharingApp app, const std::string& text, const Sprite& image, Callback callback) override
    {
        const bool isWhatsApp = app == SharingApp::whatsapp;
        // Any app other than whatsapp is sent to Messenger.
        ShareSheet::Request request{.text = text, .targetApp = isWhatsApp ? WhatsAppId() : FacebookMessengerId()};
        // The callback is captured by value, because the answer may come after Share has returned.
        // Every result other than Shared reaches the caller as false.
        request.onResult = [callback](Device::ShareResult result) {
            CallIfSet(callback, result == Device::ShareResult::Shared);
        };
        // Messenger gets the text alone: the empty Sprite makes Send leave the file out.
        Send(std::move(request), isWhatsApp ? image : Sprite());
    }

    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const Sprite& image, const std::vector<std::string>&) override
    {
        Send({.title = title, .subject = subject, .text = message}, image);
    }

private:
    static void Send(ShareSheet::Request request, const Sprite& image)
    {
        // Without an image the request keeps its file fields unset and goes out as plain text.
        if (image)
        {
            // The casts drop fractions, so a sprite of 127.9 x 64.5 is rasterized at 127 x 64.
            const Vector2Int size = {static_cast<int>(image.Size().x), static_cast<int>(image.Size().y)};
            request.fileName = "Image.png";
            request.file = image.Rasterize(size).EncodePng();
        }
        ShareSheet::Get().Share(std::move(request));
    }
};

class IosSharePlatform final : public ISharePlatform
{
public:
    std::string FacebookMessengerId() const override { return "fb-messenger"; }
    std::string WhatsAppId() const override { return "whatsapp"; }

    void Share(SharingApp app, const std::string& text, const Sprite&, Callback callback) override
    {
        IMessageSharing* target = NativeSharing::Messenger();
        if (app == SharingApp::whatsapp)
            target = NativeSharing::WhatsApp();

        // The native call takes three handlers, and the last two both count as failure.
        const auto succeed = [callback] { CallIfSet(callback, true); };
        const auto fail = [callback] { CallIfSet(callback, false); };
        // With no target the callback gets false before Share returns, so the caller is answered
        // either way.
        if (target)
            target->ShareMessage(text, succeed, fail, fail);
        else
            fail();
    }

    void ShowChooser(const std::string&, const std::string& message, const std::string&, const Sprite& image,
                     const std::vector<std::string>&) override
    {
        SharingIosHelper::ShowChooser(message, image, {});
    }
};

// Not final, since the editor's class inherits its ids and its always successful Share and
// replaces only the chooser.
class DummySharePlatform : public ISharePlatform
{
public:
    std::string FacebookMessengerId() const override { return ""; }
    std::string WhatsAppId() const override { return ""; }

    void Share(SharingApp, const std::string&, const Sprite&, Callback callback) override { CallIfSet(callback, true); }

    void ShowChooser(const std::string&, const std::string&, const std::string&, const Sprite&,
                     const std::vector<std::string>&) override
    {
        Debug::Log("Show chooser");
    }
};

class EditorSharePlatform final : public DummySharePlatform
{
public:
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject, const Sprite&,
                     const std::vector<std::string>&) override
    {
        Debug::Log("Sharing:\n" + title + "\n" + subject + "\n" + message);
        Debug::Log("Show app chooser");
    }
};

}

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create(RuntimePlatform platform)
{
    if (platform == RuntimePlatform::Editor)
        return std::make_unique<EditorSharePlatform>();
    if (platform == RuntimePlatform::Android)
        return std::make_unique<AndroidSharePlatform>();
    if (platform == RuntimePlatform::IPhonePlayer)
        return std::make_unique<IosSharePlatform>();
    // Any other platform gets the dummy, so the result is never null.
    return std::make_unique<DummySharePlatform>();
}

}
