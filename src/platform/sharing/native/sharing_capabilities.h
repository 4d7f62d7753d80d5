#pragma once

#include "device/sharing/social_sharing.h"
#include "engine/render/bitmap.h"

namespace Tumbletile
{

/// An app that takes a text. The Android plug-in calls none of the callbacks.
class IMessageSharing
{
public:
    using Action = std::function<void()>;

    virtual ~IMessageSharing() = default;
    virtual void ShareMessage(const std::string& message, Action onSuccess, Action onCancel, Action onFailure) = 0;
};

/// An app that takes a picture file.
class IImageSharing
{
public:
    virtual ~IImageSharing() = default;
    virtual void ShareImage(const std::string& imagePath) = 0;
};

/// An app that takes a picture file with a caption.
class IImageWithMessageSharing
{
public:
    virtual ~IImageWithMessageSharing() = default;
    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
};

/// An app that takes a video file.
class IVideoSharing
{
public:
    virtual ~IVideoSharing() = default;
    virtual void ShareVideo(const std::string& videoPath) = 0;
};

/// What Messenger and Twitter take.
class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing
{
public:
    using IImageSharing::ShareImage;
    using IImageWithMessageSharing::ShareImage;
};

/// What Instagram takes.
class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing
{
};

/// What WhatsApp takes.
class IWhatsAppSharing : public IMessageSharing, public IImageSharing
{
};

/// What Facebook takes. It is the one app that tells how a post ended.
class IFacebookSharing
{
public:
    using Listener = Device::FacebookSharingListener;

    virtual ~IFacebookSharing() = default;
    virtual void ShareLink(const std::string& url, Listener listener) = 0;
    virtual void ShareImage(const Bitmap& texture, Listener listener) = 0;
    virtual void ShareVideo(const std::string& videoPath, Listener listener) = 0;
};

}
